#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace talvoran {

/// A fault in a data file. Its text begins with the file and line.
class DataError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// One value of a YAML or JSON file, which knows where it was written. Asking it for what it is not raises a
/// `DataError` that names the place.
class Data {
public:
    enum class Kind { Null, Scalar, List, Map };

    /// A content file such as "scenes/Boot.yaml", read once in a run. An unquoted `$name` in it stands for that entry
    /// of style.yaml.
    static const Data& Load(std::string_view contentPath);
    static Data Parse(const std::string& text, std::string_view fileName);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    const std::string& Text() const;
    bool Bool() const;
    long long Integer() const;
    double Number() const;
    /// The items of a list; none for null.
    const std::vector<Data>& Items() const;
    /// The values of a map in their written order, each with its `Key`; none for null.
    const std::vector<Data>& Entries() const;
    const std::string& Key() const { return key; }
    /// Null when this is no map or lacks the key.
    const Data* Find(std::string_view name) const;
    const Data& operator[](std::string_view name) const;

    /// "file:line".
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view reason) const;

private:
    friend class DataParser;

    Kind kind = Kind::Null;
    int line = 0;
    std::string key;
    std::string text;
    std::vector<Data> children;
    std::shared_ptr<const std::string> file;
};

}  // namespace talvoran
