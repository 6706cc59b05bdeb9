#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/system/Data.h"

/// What depends on the machine or the store and not on the player: content/platform.json, overridden key by key by
/// platform.json in the data folder. Settings are named by dotted paths, such as "ads.rewarded.enabled".
///
/// An override of the wrong kind is logged and passed over, and so is a file that cannot be read.
namespace talvoran::PlatformSettings {

bool GetBool(std::string_view path, bool fallback = false);
int GetInt(std::string_view path, int fallback = 0);
float GetFloat(std::string_view path, float fallback = 0);
std::string GetString(std::string_view path, std::string_view fallback = {});
/// A list is overridden as a whole.
std::vector<std::string> GetStrings(std::string_view path);

/// The override if there is one, else the shipped value, else null. To walk a map, use `Keys` and ask for each.
const Data* Find(std::string_view path);
/// The keys of a map: the shipped ones, then those that only the override has.
std::vector<std::string> Keys(std::string_view path);

}  // namespace talvoran::PlatformSettings
