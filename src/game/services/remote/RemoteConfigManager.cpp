/*
 * Loads the game's own defaults into the shared remote-value client and forwards the typed getters
 * to it. SetupDefaultValues is hooked to the phase after the first scene; until it has run, a key
 * without a remote value falls through to the default its caller passes. Users of the
 * RemoteDefaults seam get the take-off and landing default from here.
 */
#include "game/services/remote/RemoteConfigManager.h"

#include "engine/scene/Phase.h"
#include "game/app/RemoteDefaults.h"
#include "game/core/Seam.h"
#include "game/services/remote/RemoteConfigClient.h"

namespace talvoran::RemoteConfigManager {

namespace {

auto& Client() { return Corvane::RemoteConfig::RemoteConfigManager::Instance(); }

void SetupDefaultValues() {
    const std::string cooldown = "60s";
    // The assignment replaces the whole map, so entries put there earlier are lost. The intervals
    // and the banner list are given as std::string, so the variant holds them as text.
    Client().DefaultValues = {{"auto_buy_weapons", true},
                              {"auto_boost_weapons", true},
                              {"manual_takeoff_landing_default", false},
                              {"banner_include_list", std::string()},
                              {"auto_skip_briefing_screen", false},
                              {"default_y_axis_inverted", false},
                              {"missions_before_interstitial", 0},
                              {"interstitial_cooldown", cooldown},
                              {"interstitial_cooldown_after_rewarded", cooldown},
                              {"interstitial_cooldown_from_session_start", cooldown}};
}
const PhaseHook initializing(Phase::AfterFirstScene, SetupDefaultValues);

struct ForSettings final : RemoteDefaults {
    // Asks the client anew on each call, so a remote value that has arrived since is seen.
    bool GetManualTakeOffLandingDefaultValue() override {
        return RemoteConfigManager::GetManualTakeOffLandingDefaultValue();
    }
} forSettings;
const bool registered = Seam<RemoteDefaults>::Register(forSettings);

}  // namespace

bool GetBool(const std::string& key, bool defaultValue) { return Client().GetBool(key, defaultValue); }
int GetInt(const std::string& key, int defaultValue) { return Client().GetInt(key, defaultValue); }
std::string GetString(const std::string& key, const std::string& defaultValue) {
    return Client().GetString(key, defaultValue);
}

}  // namespace talvoran::RemoteConfigManager
