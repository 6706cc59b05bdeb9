/*
 * Wraps GetBool, GetInt and GetString in getters that each fix one key and, except for the two
 * memory limits, its fallback too. The fixed fallbacks repeat the default table in the .cpp file,
 * and the table's value wins once it is set, so a change to a default belongs in both places.
 */
#pragma once

#include <string>

/// The game's remote values. Each getter answers with the remote value, else the game's default, else the caller's.
namespace talvoran::RemoteConfigManager {

bool GetBool(const std::string& key, bool defaultValue);
int GetInt(const std::string& key, int defaultValue);
std::string GetString(const std::string& key, const std::string& defaultValue);

inline std::string GetBannerIncludeList() { return GetString("banner_include_list", ""); }
inline bool GetAutoBuyWeapons() { return GetBool("auto_buy_weapons", true); }
inline bool GetAutoBoostWeapons() { return GetBool("auto_boost_weapons", true); }
inline bool GetManualTakeOffLandingDefaultValue() { return GetBool("manual_takeoff_landing_default", false); }
inline bool GetAutoSkipBriefingScreen() { return GetBool("auto_skip_briefing_screen", false); }
inline bool GetDefaultYAxisInverted() { return GetBool("default_y_axis_inverted", false); }
inline int GetMissionsBeforeInterstitial() { return GetInt("missions_before_interstitial", 0); }
/// Both in megabytes.
inline int GetQualityLowSystemMemory(int defaultValue) { return GetInt("quality_low_system_memory", defaultValue); }
// The table in the .cpp file has no entry for the memory limits, so without a remote value the
// caller's number comes back.
inline int GetQualityMediumSystemMemory(int defaultValue) {
    return GetInt("quality_medium_system_memory", defaultValue);
}

}  // namespace talvoran::RemoteConfigManager
