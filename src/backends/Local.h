#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

/// What the local stand-ins for the outside services share. None of them sends anything off the machine.
namespace talvoran::backends {

using Json = nlohmann::ordered_json;

/// The platform setting "services.<service>.fail", for seeing how the game copes.
bool IsSwitchedToFail(std::string_view service);

/// Hands a JSON file of the data folder to `read`, unless it is missing or holds null. If the file is malformed or
/// `read` throws, that is logged, the file is copied aside, and the answer is false.
bool ReadJsonFile(const std::string& name, const std::function<void(const Json&)>& read);
bool WriteJsonFile(const std::string& name, const Json& json);
/// Compact, and never throws on a text that is not UTF-8.
std::string ToCompactText(const Json& json);
/// Throws on malformed or absurdly nested text.
Json ParseJson(std::string_view text);

}  // namespace talvoran::backends
