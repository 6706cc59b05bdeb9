#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "backends/RemoteValueSource.h"
#include "engine/system/Utf8.h"
#include "game/core/Initializable.h"

namespace talvoran::Corvane::RemoteConfig {

/// Fetches the remote values once, when the bootstrap is ready. A look-up takes the remote value, else the local
/// default, else the caller's, and never throws: a value of the wrong form is logged and passed over.
class RemoteConfigManager : public Core::ASingletonInitializable<RemoteConfigManager> {
public:
    using DefaultValue = std::variant<bool, int, std::string>;

    std::map<std::string, DefaultValue, std::less<>> DefaultValues;
    double CacheExpirationTime = backends::RemoteValueSource::DefaultCacheExpiration;

    void Initialize();

    /// The remote text alone.
    std::optional<std::string> GetConfig(std::string_view key) const;
    std::optional<bool> TryGetBool(std::string_view key) const;
    std::optional<int> TryGetInt(std::string_view key) const;
    std::optional<std::int64_t> TryGetLong(std::string_view key) const;
    std::optional<std::string> TryGetString(std::string_view key) const;
    std::optional<List<std::string>> TryGetStringList(std::string_view key, std::string_view separators = {},
                                                      Utf8::Empty splitOptions = Utf8::Empty::Drop) const;
    /// `parse` makes a `T` of the value's text, or throws.
    template <class T>
    std::optional<T> TryGetObject(std::string_view key, T (*parse)(std::string_view)) const {
        std::optional<T> value;
        const auto read = [&](const std::string& text) { value = parse(text); };
        Consult(key, read, read);
        return value;
    }

    bool GetBool(std::string_view key, bool defaultValue) const { return TryGetBool(key).value_or(defaultValue); }
    int GetInt(std::string_view key, int defaultValue) const { return TryGetInt(key).value_or(defaultValue); }
    std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) const {
        return TryGetLong(key).value_or(defaultValue);
    }
    std::string GetString(std::string_view key, const std::string& defaultValue) const {
        return TryGetString(key).value_or(defaultValue);
    }
    template <class T>
    T GetObject(std::string_view key, T (*parse)(std::string_view), T defaultValue) const {
        return TryGetObject(key, parse).value_or(std::move(defaultValue));
    }

private:
    using Read = std::function<void(const std::string&)>;

    /// Offers the remote text, and unless that is taken without an error, the local default as a text.
    void Consult(std::string_view key, const Read& readRemote, const Read& readDefault) const;
    Core::Task<> InitializeAsync();

    backends::RemoteValueSource::Values RemoteValues;
};

}  // namespace talvoran::Corvane::RemoteConfig
