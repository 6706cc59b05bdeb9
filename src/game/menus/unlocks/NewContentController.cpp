/*
 * Works out which missions and aircraft the current profile has earned without being told, and
 * shows a window for each in turn. `ContentUnlocked` fills two queues and `ShowNewContent` drains
 * them: the callback of one window asks for the next, aircraft go before missions, and the
 * caller's callback runs last. The announcer ties the two calls together for its scene, with a
 * save and a wait in between. The remaining components alert the player to an extra mission and
 * help to try the windows out.
 */
#include "game/menus/unlocks/NewContentController.h"

#include <utility>

#include "engine/scene/Type.h"
#include "engine/system/Format.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "game/content/GameContentController.h"
#include "game/flight/Airplane.h"
#include "game/flight/PlaneManager.h"
#include "game/menus/kit/LoadingScreen.h"
#include "game/menus/selection/MissionLocks.h"
#include "game/menus/unlocks/NewContentWindow.h"
#include "game/missions/Mission.h"
#include "game/profile/ContainerPlayers.h"
#include "game/profile/Player.h"

namespace talvoran {

void NewContentController::Describe(Type<NewContentController>& type) {
    type.Field<&NewContentController::missionWindow>().Field<&NewContentController::airplaneWindow>();
}
TALVORAN_COMPONENT(NewContentController);

NewContentController& NewContentController::Instance() {
    if (!instance) {
        // The windows are started by hand here, so `OnStart` has hidden their content and built
        // their backdrops before a caller can show them.
        instance = Instantiate(LoadResource("NewContentController"))->Get<NewContentController>();
        instance->missionWindow->OnStart();
        instance->airplaneWindow->OnStart();
    }
    return *instance;
}

bool NewContentController::ContentUnlocked() {
    // Both scans run before either result is tested, so a new mission does not keep the aircraft
    // queue from being refreshed.
    CheckMissionsUnlocked();
    CheckAirplaneUnlocked();
    return !missionsUnlocked.empty() || !newAirplanesUnlocked.empty();
}

void NewContentController::CheckMissionsUnlocked() {
    const List<Ref<MissionRecord>> missions = GameContentController::GetAllMissions();
    if (missions.empty()) return Log::Info("Empty missions");
    missionsUnlocked.clear();
    for (const Ref<MissionRecord>& record : missions) {
        const Ref<Mission> mission = record.As<Mission>();
        // A mission without prerequisites was never locked behind another one, so it is no news.
        if (mission->PreRequisite().empty() || !MissionLocks::ArePrerequisitesCompleted(*mission)) continue;
        // Extra missions pass a second gate: completing the prerequisites is not enough without
        // five stars on them.
        if (mission->extraMission && !MissionLocks::HavePrerequisitesFiveStars(*mission)) continue;
        // Asked last, so a mission that is still locked does not get this far. What the scan finds
        // counts as announced, and a locked one would lose its message.
        if (!ContainerPlayers::CurrentSelected()->NewMissionMsgPlayed(mission->missionID))
            missionsUnlocked.push_back(mission);
    }
}

// Queues indexes, not aircraft; the models are made one at a time when their turn comes. With four
// aircraft, indexes 1 to 3 are tested.
void NewContentController::CheckAirplaneUnlocked() {
    const PlaneManager& planes = *PlaneManager::Instance();
    newAirplanesUnlocked.clear();
    // The first aircraft is the starter, and no news.
    for (int index = 1; index < planes.AirplaneCount(); ++index)
        if (planes.CheckRequisitesNoNull(index) &&
            !ContainerPlayers::CurrentSelected()->UnlockedAirplane(planes.GetID(index)))
            newAirplanesUnlocked.push_back(index);
}

void NewContentController::ShowNewContent(Callback call) {
    callback = std::move(call);
    ShowNextAirplane();
}

void NewContentController::ShowAirplane(Airplane& airp, Callback call) { airplaneWindow->Show(std::move(call), airp); }

// Acts as its own callback until the queue is empty. With aircraft 2 and 5 and one mission queued,
// it shows 2, then 5, then hands over to `ShowNextMission`, which shows the mission and finally
// calls back.
void NewContentController::ShowNextAirplane() {
    Log::Info(" unlocked: {}", newAirplanesUnlocked.Count());
    if (newAirplanesUnlocked.empty()) return ShowNextMission();
    const Ref<Airplane> airplane = PlaneManager::Instance()->InstantiateCompByIndex(newAirplanesUnlocked[0]);
    // Removed before the window opens, so the callback finds the next entry at the front. It also
    // lets the line below skip an aircraft that could not be made without meeting it again.
    newAirplanesUnlocked.RemoveAt(0);
    if (!airplane) return ShowNextAirplane();
    ShowAirplane(*airplane, [this] { ShowNextAirplane(); });
}

void NewContentController::ShowNextMission() {
    if (missionsUnlocked.empty()) {
        // The member is emptied before the call, so a callback that starts another round can store
        // a new one without having it wiped afterwards. An empty callback is allowed.
        if (const Callback call = std::exchange(callback, {})) call();
        return;
    }
    const Ref<Mission> mission = missionsUnlocked[0];
    missionsUnlocked.RemoveAt(0);
    missionWindow->Show([this] { ShowNextMission(); }, *mission);
}

TALVORAN_COMPONENT(NewContentAnnouncer);

// Saves before it shows, so a game closed while the windows are up keeps what the scan changed in
// the profile. The wait lasts at least one frame, because the test for a scene switch comes after
// it.
Routine NewContentAnnouncer::Announce() {
    if (!NewContentController::Instance().ContentUnlocked()) co_return;
    Player::Save();
    // By then the scene's own screens have taken the back key, and the windows come after them.
    do co_await NextFrame();
    while (LoadingScreen::Instance().IsSwitchingScene());
    NewContentController::Instance().ShowNewContent({});
}

void AlertExtraContent::Describe(Type<AlertExtraContent>& type) {
    type.Order(1).Field<&AlertExtraContent::checkAfterThisMission>().Field<&AlertExtraContent::extraMissionID>();
}
TALVORAN_COMPONENT(AlertExtraContent);

// The flag for this run is set only after the checks have passed. A player who completes the
// mission later in the run still gets the message when a component of this type next starts.
void AlertExtraContent::Started() {
    const Player& player = *ContainerPlayers::CurrentSelected();
    if (*showedThisTime) return Log::Info("Showed this time");
    if (player.CheckNewMissionMsgPlayer(extraMissionID)) return Log::Info("Already unlocked.");
    if (!player.IsMissionCompleted(checkAfterThisMission)) return;
    Log::Info("Unlocking");
    MissionLocks::ShowExtraMissionMessage();
    *showedThisTime = true;
}

void NewContentText::Describe(Type<NewContentText>& type) {
    type.Operation("ShowDirectly", &NewContentText::ShowDirectly)
        .Operation("EndedWindow", &NewContentText::EndedWindow);
}
TALVORAN_COMPONENT(NewContentText);

void NewContentText::Started() {
    // The first profile's records, as older versions kept them.
    for (int index = 0; index < 20; ++index) Preferences::DeleteKey(Format("0airpdisp{0}", index));
    // Covers 200 keys, from "0mcomp0" to "0mtime49". The leading 0 is part of the key and not a
    // placeholder. This runs whenever the component starts, so placing it in a scene is enough to
    // delete them.
    for (const char* name : {"mcomp", "mrank", "mdisp", "mtime"})
        for (int index = 0; index < 50; ++index) Preferences::DeleteKey(Format("0{0}{1}", name, index));
}

void NewContentText::ShowDirectly() {
    // Goes straight to the window, past the unlock checks and the queues.
    if (const Ref<Airplane> airplane = PlaneManager::Instance()->InstantiateCompByStoreID("airp_a10"))
        NewContentController::Instance().ShowAirplane(*airplane, [] { Log::Info("callback"); });
}

void NewContentText::EndedWindow() { Log::Info("Ended windows"); }

}  // namespace talvoran
