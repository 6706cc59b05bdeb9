/*
 * Turns YAML text into a tree of values that remember their file and line, and checks them when
 * they are read as a given type. Loading keeps each parsed content file for the run. The parser
 * walks yaml-cpp's nodes recursively and swaps style names for entries of the style file, which it
 * fetches through that same loading path. Malformed text, broken limits and wrong types all
 * surface as `DataError`.
 */
#include "engine/system/Data.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include "engine/system/Paths.h"
#include "engine/system/PerRun.h"
#include "engine/system/Utf8.h"

namespace talvoran {

class DataParser {
public:
    static Data Parse(const std::string& text, std::string_view fileName, bool useStyle) {
        if (const std::size_t at = Utf8::FirstMalformed(text); at != std::string::npos)
            throw DataError(fmt::format("{}:{}: the text is not UTF-8", fileName,
                                        std::count(text.begin(), text.begin() + at, '\n') + 1));
        try {
            DataParser parser{std::make_shared<const std::string>(fileName), useStyle};
            return parser.Convert(YAML::Load(text), 0);
        } catch (const YAML::Exception& error) {
            // yaml-cpp counts lines from 0. A `DataError` from `Convert` is no YAML exception and
            // passes through with its own place.
            throw DataError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
        }
    }

    // Place and limits come first, so that each failure can name its line and recursion stops in
    // time. A node that is neither scalar, list nor map stays Null.
    Data Convert(const YAML::Node& node, int depth) {
        Data data;
        data.file = file;
        data.line = node.Mark().line + 1;
        if (depth > MaxDepth) data.Fail("nested too deeply");
        // Aliases within aliases can multiply a short file into billions of values.
        if (++values > MaxValues)
            data.Fail(fmt::format("holds more than {} values, counting each use of an alias", MaxValues));
        if (node.IsScalar()) {
            data.kind = Data::Kind::Scalar;
            data.text = node.Scalar();
            // yaml-cpp tags plain scalars "?" and quoted ones "!", so a quoted "$name" stays text.
            if (useStyle && node.Tag() == "?" && data.text.starts_with('$')) return StyleEntry(data);
        } else if (node.IsSequence()) {
            data.kind = Data::Kind::List;
            for (const YAML::Node& item : node) data.children.push_back(Convert(item, depth + 1));
        } else if (node.IsMap()) {
            data.kind = Data::Kind::Map;
            for (const auto& entry : node) {
                Data value = Convert(entry.second, depth + 1);
                // Set after the conversion, because a style entry arrives with its own key from
                // the style file. The line becomes the key's too, even when the value starts
                // further down.
                value.key = entry.first.Scalar();
                value.line = entry.first.Mark().line + 1;
                // `Find` answers only for maps, so the kind must already be set above.
                if (data.Find(value.key)) value.Fail(fmt::format("\"{}\" is given twice", value.key));
                data.children.push_back(std::move(value));
            }
        }
        return data;
    }

    static Data StyleEntry(const Data& name) {
        // The style file is parsed without style names, which keeps this from calling itself: a
        // `$name` in there remains text.
        const Data* entry = Data::Load(StyleFile).Find(name.text.substr(1));
        if (!entry) name.Fail(fmt::format("{} has no entry \"{}\"", StyleFile, name.text.substr(1)));
        Data value = *entry;
        // Only the entry itself takes the place of its use; its children still point into the
        // style file.
        value.file = name.file;
        value.line = name.line;
        return value;
    }

    static constexpr std::string_view StyleFile = "style.yaml";
    static constexpr int MaxDepth = 100;
    static constexpr int MaxValues = 100'000;

    std::shared_ptr<const std::string> file;
    bool useStyle;
    int values = 0;
};

namespace {

template <class Number>
Number ParseNumber(const Data& data, std::string_view wanted) {
    std::string_view text = data.Text();
    // `from_chars` accepts a minus sign but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The end must be reached as well: "12px" stops after 12 and fails, as does "1.5" read as a
    // whole number. Values out of range set the error.
    if (error != std::errc() || end != text.end()) data.Fail(fmt::format("\"{}\" is not {}", data.Text(), wanted));
    return number;
}

}  // namespace

const Data& Data::Load(std::string_view contentPath) {
    // Content does not change while the game runs, but a test may change it between runs.
    static PerRun<std::map<std::string, Data>> read;
    // A std::map keeps its elements in place, so references handed out earlier survive later
    // loads, including the style file's load during the parse below.
    std::map<std::string, Data>& files = *read;
    const std::string path = Paths::Content(contentPath);
    if (const auto known = files.find(path); known != files.end()) return known->second;
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    Data data = DataParser::Parse(text.str(), contentPath, contentPath != DataParser::StyleFile);
    return files.emplace(path, std::move(data)).first->second;
}

Data Data::Parse(const std::string& text, std::string_view fileName) {
    return DataParser::Parse(text, fileName, false);
}

const std::string& Data::Text() const {
    if (!IsScalar()) Fail("expected a single value");
    return text;
}

bool Data::Bool() const {
    // `Text()` runs first and rejects non-scalars, so the bare member can be used afterwards.
    if (Text() != "true" && text != "false") Fail(fmt::format("\"{}\" is neither true nor false", text));
    return text == "true";
}

long long Data::Integer() const { return ParseNumber<long long>(*this, "a whole number"); }
double Data::Number() const { return ParseNumber<double>(*this, "a number"); }

const std::vector<Data>& Data::Items() const {
    // A key written without a value is null and counts as an empty list, since its children are
    // empty.
    if (!IsList() && !IsNull()) Fail("expected a list");
    return children;
}

const std::vector<Data>& Data::Entries() const {
    if (!IsMap() && !IsNull()) Fail("expected names with values");
    return children;
}

const Data* Data::Find(std::string_view name) const {
    if (!IsMap()) return nullptr;
    for (const Data& child : children)
        if (child.key == name) return &child;
    return nullptr;
}

const Data& Data::operator[](std::string_view name) const {
    const Data* child = Find(name);
    if (!child) Fail(fmt::format("\"{}\" is missing", name));
    return *child;
}

// A value that did not come from the parser has no file and shows "?".
std::string Data::Place() const { return fmt::format("{}:{}", file ? *file : "?", line); }

void Data::Fail(std::string_view reason) const { throw DataError(fmt::format("{}: {}", Place(), reason)); }

}  // namespace talvoran
