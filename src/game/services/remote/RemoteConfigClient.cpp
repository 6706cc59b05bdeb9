/*
 * Fetches the remote values once Firebase is ready, keeps a copy of them and answers typed
 * questions from it. The TryGet methods rest on Consult, which tries the remote text first and the
 * local default second. A value that cannot be read is logged and counts as absent, so callers get
 * an empty optional and no exception.
 */
#include "game/services/remote/RemoteConfigClient.h"

#include <regex>

#include "engine/scene/Phase.h"
#include "engine/system/Format.h"
#include "game/core/ListParser.h"
#include "game/services/FirebaseInitializer.h"

namespace talvoran::Corvane::RemoteConfig {

namespace {

using backends::RemoteValueSource;

// Fetching has to wait for Firebase, so the phase hook only leaves a callback with the
// initializer.
void RuntimeInitialize() {
    Firebase::FirebaseInitializer::Instance().RunOnInitialized([] { RemoteConfigManager::Instance().Initialize(); });
}
const PhaseHook initializing(Phase::AfterFirstScene, RuntimeInitialize);

std::string CreateMessage(std::string_view step, const std::exception& inner) {
    std::string message = Format("Failed to initialize: step '{0}'", step);
    // Only the source's own errors carry a code; for others the message names just the step.
    if (const auto* error = dynamic_cast<const RemoteValueSource::Error*>(&inner))
        message += Format("; Firebase error code: {0}", error->code);
    return message;
}

// The whole text must match, in upper or lower case: "On" is true, and an empty text is false.
// Something like "2" throws, which Consult catches before it turns to the default.
bool ReadRemoteFlag(const std::string& text) {
    static const std::regex yes("^(1|true|t|yes|y|on)$", std::regex::icase);
    static const std::regex no("^(0|false|f|no|n|off|)$", std::regex::icase);
    if (std::regex_match(text, yes)) return true;
    if (std::regex_match(text, no)) return false;
    throw Core::FormatError("\"" + text + "\" is neither yes nor no");
}

}  // namespace

void RemoteConfigManager::Initialize() { Core::TaskExtensions::Forget(InitializeAsync()); }

Core::Task<> RemoteConfigManager::InitializeAsync() {
    RemoteValueSource& source = RemoteValueSource::Get();
    // Moved on before each stage, so that the handler below can name the one that failed.
    const char* step = "Fetch";
    try {
        source.Fetch(CacheExpirationTime);
        co_await Core::YieldFrame();
        step = "Activate";
        source.Activate();
        step = "CacheAllValues";
        RemoteValues = source.AllValues();
        step = "InitializedCallback";
        // Reached only when all the steps before it succeeded. An exception from here is logged as
        // well, but the values stay cached.
        SetInitialized();
    } catch (const std::exception& error) {
        Log::Error("{} ({})", CreateMessage(step, error), error.what());
    }
}

std::optional<std::string> RemoteConfigManager::GetConfig(std::string_view key) const {
    // A key with an empty text is still found; only a missing key gives no value.
    const auto found = RemoteValues.find(key);
    return found == RemoteValues.end() ? std::nullopt : std::optional(found->second);
}

// Each reader stores its result itself and signals unusable text by throwing. As it throws before
// it assigns, the caller's value stays empty unless one of the two succeeds.
void RemoteConfigManager::Consult(std::string_view key, const Read& readRemote, const Read& readDefault) const {
    const auto takes = [key](const Read& read, const std::string& text) {
        try {
            read(text);
            return true;
        } catch (const std::exception& error) {
            Log::Error("The value of \"{}\" cannot be used: {}", key, error.what());
            return false;
        }
    };
    if (const auto remote = GetConfig(key); remote && takes(readRemote, *remote)) return;
    // Defaults are held in their own types and turned into text, so both readers take the same
    // kind of input.
    if (const auto local = DefaultValues.find(key); local != DefaultValues.end())
        takes(readDefault, std::visit([](const auto& value) { return ToText(value); }, local->second));
}

std::optional<bool> RemoteConfigManager::TryGetBool(std::string_view key) const {
    std::optional<bool> value;
    Consult(
        key, [&](const std::string& text) { value = ReadRemoteFlag(text); },
        [&](const std::string& text) {
            // The lookup needs no check, because this reader runs only after Consult has found the
            // key. A number counts as true unless it is 0, so 5 is true; other types are parsed
            // from their text.
            const int* number = std::get_if<int>(&DefaultValues.find(key)->second);
            value = number ? *number != 0 : Core::ParseValue<bool>(text);
        });
    return value;
}

std::optional<int> RemoteConfigManager::TryGetInt(std::string_view key) const {
    const std::optional<std::int64_t> value = TryGetLong(key);
    return value ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

std::optional<std::int64_t> RemoteConfigManager::TryGetLong(std::string_view key) const {
    return TryGetObject(key, Core::ParseValue<std::int64_t>);
}

std::optional<std::string> RemoteConfigManager::TryGetString(std::string_view key) const {
    // The plus turns the lambda into a plain function pointer, the form in which TryGetLong passes
    // its parser.
    return TryGetObject(
        key, +[](std::string_view text) { return std::string(text); });
}

std::optional<List<std::string>> RemoteConfigManager::TryGetStringList(std::string_view key,
                                                                       std::string_view separators,
                                                                       Utf8::Empty splitOptions) const {
    // The caller's separators and options apply to the remote text alone; a local default is split
    // by the parser's own defaults and has to be written to suit them.
    std::optional<List<std::string>> value;
    Consult(
        key,
        [&](const std::string& text) { value = Core::ListParser::ParseStringList(text, separators, splitOptions); },
        [&](const std::string& text) { value = Core::ListParser::ParseStringList(text); });
    return value;
}

}  // namespace talvoran::Corvane::RemoteConfig
