/*
 * Builds the table that ties named buttons to the flight, the display, the cameras and the map.
 * Presses are wrapped so that they check the state of the game at the moment they happen, whereas
 * releases go through without that wrapper. The lists hold only callbacks; GameAction::Poll sets
 * them off when the owner of the list polls it.
 */
#include "game/presentation/input/FlightActions.h"

#include "game/flight/AirplaneMotion.h"
#include "game/missions/GameController.h"
#include "game/presentation/camera/FollowAirplane.h"
#include "game/presentation/hud/HUD.h"
#include "game/presentation/hud/RadarCamera.h"
#include "game/presentation/input/ScreenInput.h"
#include "game/presentation/pause/InGameMenu.h"

namespace talvoran::FlightActions {

namespace {

// A scene without a controller can still count as flying, but one without a living player cannot.
// A time scale of zero also rules it out, which covers halts that the controller does not report.
bool IsFlying() {
    const Ref<AirplaneMotion> player = AirplaneMotion::Instance();
    const Ref<GameController> controller = GameController::Instance();
    if (controller && (controller->IsPaused() || controller->MissionEnded())) return false;
    return player && player->life > 0 && Time::Scale() > 0;
}

Callback WhileFlying(Callback action) {
    return [action = std::move(action)] {
        if (IsFlying()) action();
    };
}

/// Stands for a button of the display, so it does nothing in a scene that hides those.
Callback Press(void (HUD::*handler)()) {
    // The display is looked up at each press, so the list may be built before there is one.
    return WhileFlying([handler] {
        if (const Ref<HUD> hud = HUD::Instance(); hud && hud->ShowsButtons()) (*hud.*handler)();
    });
}

Callback Release(void (HUD::*handler)()) {
    return [handler] {
        if (const Ref<HUD> hud = HUD::Instance()) (*hud.*handler)();
    };
}

/// Opens the pause menu or closes it, and leaves every other dialog alone.
void Pause() {
    const Ref<GameController> controller = GameController::Instance();
    if (!controller) return;
    // The closing branch does not ask IsFlying, which is false during a pause; with that test the
    // button could not close the menu.
    if (controller->inGameMenu && controller->inGameMenu->IsRunning())
        controller->inGameMenu->Back();
    else if (controller->IsEnabled() && IsFlying())
        controller->HandleBackButton();
}

void ShowMap() {
    if (RadarCamera::Instance()->IsRunning()) ScreenInput::Instance()->ShowMinimap();
}

void LookAhead() {
    // A press that was ignored has left the view as it was.
    FollowAirplane& rig = *FollowAirplane::Instance();
    if (rig.camIndx == FollowAirplane::Rear) rig.FrontCamera();
}

}  // namespace

List<GameAction> Standard() {
    return {
        {"Canon", Press(&HUD::MachineGunPress), Release(&HUD::MachineGunRelease)},
        {"Pause", {}, Pause},
        {"Boost", Press(&HUD::BoostEnter), Release(&HUD::BoostExit)},
        {"Missile", Press(&HUD::FireMainWeapon), {}},
        {"PrevWeapon", Press(&HUD::PreviousWeapon), {}},
        {"NextWeapon", Press(&HUD::NextWeapon), {}},
        {"Camera", Press(&HUD::SwitchCamera), {}},
        {"Map", WhileFlying(ShowMap), [] { ScreenInput::Instance()->HideMinimap(); }},
        {"Rear Camera", WhileFlying([] { FollowAirplane::Instance()->RearCamera(); }), LookAhead},
    };
}

GameAction Rocket() { return {"Rocket", Press(&HUD::FireRocket), {}}; }

}  // namespace talvoran::FlightActions
