/*
 * Reads and writes the JSON files in which the local services keep their state, and looks up their
 * fail switches. Reading goes from file to text to ParseJson to the caller's function, and a
 * failure at any of these steps ends in one log entry and a copy set aside.
 */
#include "backends/Local.h"

#include <filesystem>
#include <optional>

#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/system/Paths.h"
#include "engine/system/PlatformSettings.h"

namespace talvoran::backends {

bool IsSwitchedToFail(std::string_view service) {
    return PlatformSettings::GetBool(fmt::format("services.{}.fail", service));
}

Json ParseJson(std::string_view text) {
    // The exception leaves the parser at once. Writing a value out again recurses through its
    // levels, so this also bounds that recursion.
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        constexpr int Deepest = 64;
        if (depth > Deepest) throw std::runtime_error("nested too deeply");
        return true;
    });
}

bool ReadJsonFile(const std::string& name, const std::function<void(const Json&)>& read) {
    const std::string path = Paths::InDataFolder(name);
    if (!Files::Exists(path)) return true;
    std::string why;
    if (const std::optional<std::string> text = Files::Read(path); !text) {
        std::error_code ignored;
        why = std::filesystem::is_directory(path, ignored) ? "it is a folder" : Files::WhyUnread();
    } else {
        try {
            const Json json = ParseJson(*text);
            if (!json.is_null()) read(json);
            return true;
        } catch (const std::exception& error) {
            why = error.what();
            // The parser's own tag, such as "[json.exception.parse_error.101] ", says nothing to a player.
            if (why.starts_with("[json.exception.")) why.erase(0, why.find("] ") + 2);
        }
    }
    // Copied now because the caller's next WriteJsonFile under this name replaces the unreadable
    // file.
    const std::optional<std::filesystem::path> copy = Files::CopyAside(path);
    Log::Error("{} cannot be read: {}; the game goes on without what it held{}", name, why,
               copy ? ", and keeps it as " + copy->string() : "");
    return false;
}

// Indent -1 puts everything on one line, which the analytics file relies on when it trims at line
// ends.
std::string ToCompactText(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

bool WriteJsonFile(const std::string& name, const Json& json) {
    return Files::WriteAtomically(Paths::InDataFolder(name), ToCompactText(json));
}

}  // namespace talvoran::backends
