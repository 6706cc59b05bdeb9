/*
 * Opens an attempt on the selected player after a short wait, then loads the landing scene that
 * suits the aircraft.
 */
#include "game/missions/landing/PassThrough.h"

#include "engine/scene/Type.h"
#include "game/flight/PlaneManager.h"
#include "game/menus/kit/LoadingScreen.h"
#include "game/missions/landing/LandingManager.h"
#include "game/profile/ContainerPlayers.h"

namespace talvoran {

void PassThrough::Describe(Type<PassThrough>& type) {
    type.Field<&PassThrough::difficult>()
        .Field<&PassThrough::customName>()
        .Field<&PassThrough::reward>()
        .Field<&PassThrough::waitToStart>();
}
TALVORAN_COMPONENT(PassThrough);

void PassThrough::Started() {
    CallAfter("Finish", waitToStart, [this] { Finish(); });
}

void PassThrough::Finish() {
    Player& player = *ContainerPlayers::CurrentSelected();
    const AirplaneMetadata& airplane = *PlaneManager::Instance()->GetAirplaneCompByID(player.airplaneIDSelected);
    // The attempt and its reward must be on the player before the scene loads, since
    // LandingManager reads the difficulty of the current mission and the money last received to
    // choose its path and bonus.
    player.NewMission(customName, difficult, airplane.pName, "");
    player.AddMissionResult(0, reward, 0);
    LoadingScreen::Instance().LoadSceneLockTime(LandingManager::GetLandingSceneForAirplane(airplane));
}

}  // namespace talvoran
