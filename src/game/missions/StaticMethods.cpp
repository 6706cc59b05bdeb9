#include "game/missions/StaticMethods.h"

#include "engine/system/Time.h"
#include "game/flight/AirplaneMotion.h"
#include "game/missions/GameController.h"
#include "game/missions/MissionManager.h"
#include "game/missions/radio/AvatarPlayback.h"
#include "game/missions/radio/PilotMessages.h"
#include "game/profile/ContainerPlayers.h"

namespace talvoran {

namespace {

/// Lets the radio finish the priority lines that say why the mission failed and that it is over, so that the end
/// screen cuts none of them short; ordinary chatter is cut. However many such lines come, the end waits no longer than
/// this.
constexpr float LongestLastWords = 15;  ///< seconds

Routine UntilTheRadioFallsSilent() {
    const float until = Time::Now() + LongestLastWords;
    const Ref<AvatarPlayback> radio = AvatarPlayback::Instance();
    while (radio && radio->HasPriorityLine() && Time::Now() < until) co_await NextFrame();
}

}  // namespace

Routine StaticMethods::Die(float t, bool win) {
    ContainerPlayers::CurrentSelected()->CurrentMission()->success = win;
    const Ref<Mission> mission = MissionManager::Instance()->CurrentMission();
    if (win) {
        PilotMessages::PlayMessage(PilotMessages::Message::MISION_COMPLETE);
    } else if (AirplaneMotion::Instance()->life <= 0) {
        PilotMessages::PlayMessage(PilotMessages::Message::DEATH);
    } else if (mission->msgOnFailed && t > 0) {
        mission->FailedMessage();  // after the line that says why, if one is on the air
        co_await UntilTheRadioFallsSilent();
        AvatarPlayback::Instance()->Disable();
    } else {
        PilotMessages::PlayMessage(PilotMessages::Message::MISSION_FAILED);
    }
    co_await Seconds(t);
    if (!win) co_await UntilTheRadioFallsSilent();
    AvatarPlayback::Instance()->Disable();
    GameController::Instance()->EndStage();
}

}  // namespace talvoran
