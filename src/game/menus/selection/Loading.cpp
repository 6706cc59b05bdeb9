/*
 * Asks MissionManager for the next mission, starts a timed routine that loads its scene, and
 * meanwhile shows a tip. The position in the tips is saved in the profile, so the next visit
 * continues from there.
 */
#include "game/menus/selection/Loading.h"

#include "engine/scene/Type.h"
#include "engine/ui/canvas/Text.h"
#include "game/menus/kit/LoadingScreen.h"
#include "game/missions/MissionManager.h"
#include "game/profile/ContainerPlayers.h"

namespace talvoran {

void Loading::Describe(Type<Loading>& type) { type.Field<&Loading::text>().Field<&Loading::onLoad>(); }
TALVORAN_COMPONENT(Loading);

void Loading::Started() {
    const Ref<Mission> mission = MissionManager::Instance()->GetNextMission();
    if (!mission) Log::Error("There is no mission {}", ContainerPlayers::CurrentSelected()->NextMissionID());
    StartRoutine(LoadMission(mission ? mission->scene : ""));
    text->text.clear();
    ShowNextTip();
}

void Loading::ShowNextTip() {
    const List<std::string> messages = MissionManager::Instance()->GetTips();
    if (messages.empty()) return Log::Warning("The campaign has no tips");
    Player& player = *ContainerPlayers::CurrentSelected();
    // With 3 tips, a last index of -1 gives tip 0, 1 gives 2, and 2 wraps to 0. An index beyond
    // the list, as when another campaign has fewer tips, also restarts at 0.
    const bool hasNext = player.lastHintIndex >= -1 && player.lastHintIndex < messages.Count() - 1;
    const int msgIndex = hasNext ? player.lastHintIndex + 1 : 0;
    text->text = messages[msgIndex];
    player.lastHintIndex = msgIndex;
    player.Save();
}

Routine Loading::LoadMission(std::string scene) {
    if (scene.empty()) {
        Log::Info("Invalid scene name. Loading default.");
        scene = "AirBase";
    }
    // The two waits add up, so onLoad fires seven seconds in, just before the scene load.
    co_await Seconds(1);
    co_await Seconds(6);
    onLoad();
    LoadingScreen::Instance().LoadGameplayScene(scene);
}

}  // namespace talvoran
