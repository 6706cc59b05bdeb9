/*
 * Connects the profiles to the services through one object registered for the ProfileServices
 * interface. Slots and the recheck of achievements go to GPlay, while mission results, skipped
 * missions and five stars go through GameEventsManager.
 */
#include "game/core/Seam.h"
#include "game/profile/ProfileServices.h"
#include "game/services/events/GPlay.h"
#include "game/services/events/GameEventsManager.h"

namespace talvoran {

namespace {

/// The profiles' saves go through the game services, and their results to the game's events.
struct ServicesForProfiles final : ProfileServices {
    void SaveData(int slot, const std::string& data) override { GPlay::SaveData(slot, data); }
    // GPlay calls one of the two callbacks before it returns, so the caller has its answer by the
    // end of this call.
    void LoadData(int slot, const std::function<void(int, const std::string&)>& loaded,
                  const std::function<void(int)>& failed) override {
        GPlay::LoadData(slot, loaded, failed);
    }
    void DeleteData(int slot) override { GPlay::DeleteData(slot); }
    void KeepDataAside(int slot) override { GPlay::KeepDataAside(slot); }
    void RecheckAchievements() override { GPlay::Instance().RecheckAchievements(); }
    void GotFiveStar() override { GameEventsManager::Instance().GotFiveStar(); }
    void MissionCompleted(const MissionResult& result) override {
        GameEventsManager::Instance().MissionCompleted(&result);
    }
    void SkippedMission(Name missionID, Name missionName, Name airplaneName) override {
        GameEventsManager::Instance().SkippedMission(missionID, missionName, airplaneName);
    }
} servicesForProfiles;
// The constant exists for its initialiser, which registers the object. It must stay below the
// object, since statics of one file are built in order.
const bool registered = Seam<ProfileServices>::Register(servicesForProfiles);

}  // namespace

}  // namespace talvoran
