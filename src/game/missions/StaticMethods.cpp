#include "game/missions/StaticMethods.h"

#include "game/flight/AirplaneMotion.h"
#include "game/missions/GameController.h"
#include "game/missions/MissionManager.h"
#include "game/missions/radio/AvatarPlayback.h"
#include "game/missions/radio/PilotMessages.h"
#include "game/profile/ContainerPlayers.h"

namespace talvoran {

Routine StaticMethods::Die(float t, bool win) {
    ContainerPlayers::CurrentSelected()->CurrentMission()->success = win;
    const Ref<Mission> mission = MissionManager::Instance()->CurrentMission();
    if (win) {
        PilotMessages::PlayMessage(PilotMessages::Message::MISION_COMPLETE);
    } else if (AirplaneMotion::Instance()->life <= 0) {
        PilotMessages::PlayMessage(PilotMessages::Message::DEATH);
    } else if (mission->msgOnFailed && t > 0) {
        mission->FailedMessage();
        co_await Seconds(mission->failedMessage.duration);
        AvatarPlayback::Instance()->Disable();
    } else {
        PilotMessages::PlayMessage(PilotMessages::Message::MISSION_FAILED);
    }
    co_await Seconds(t);
    AvatarPlayback::Instance()->Disable();
    GameController::Instance()->EndStage();
}

}  // namespace talvoran
