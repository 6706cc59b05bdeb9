#include "backends/Local.h"

#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/system/Paths.h"
#include "engine/system/PlatformSettings.h"

namespace talvoran::backends {

bool IsSwitchedToFail(std::string_view service) {
    return PlatformSettings::GetBool(fmt::format("services.{}.fail", service));
}

Json ParseJson(std::string_view text) {
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        constexpr int Deepest = 64;
        if (depth > Deepest) throw std::runtime_error("nested too deeply");
        return true;
    });
}

bool ReadJsonFile(const std::string& name, const std::function<void(const Json&)>& read) {
    const std::string path = Paths::InDataFolder(name);
    if (!Files::Exists(path)) return true;
    try {
        const Json json = ParseJson(Files::Read(path).value());
        if (!json.is_null()) read(json);
        return true;
    } catch (const std::exception& error) {
        Log::Error("{} cannot be read: {}", name, error.what());
        Files::CopyAside(path);
        return false;
    }
}

std::string ToCompactText(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

bool WriteJsonFile(const std::string& name, const Json& json) {
    return Files::WriteAtomically(Paths::InDataFolder(name), ToCompactText(json));
}

}  // namespace talvoran::backends
