#pragma once

#include <map>
#include <stdexcept>
#include <string>

namespace talvoran::backends {

/// The remote-configuration service: texts by key.
class RemoteValueSource {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    struct Error : std::runtime_error {
        Error(const std::string& message, int code) : runtime_error(message), code(code) {}
        int code;
    };

    static constexpr double DefaultCacheExpiration = 12 * 60 * 60;  ///< seconds

    /// The local one reads remote-config.json in the data folder.
    static RemoteValueSource& Get();
    virtual ~RemoteValueSource() = default;

    /// Throws `Error`. What it fetches counts only after `Activate`.
    virtual void Fetch(double cacheExpiration) = 0;
    virtual void Activate() = 0;
    virtual const Values& AllValues() const = 0;
};

}  // namespace talvoran::backends
