/*
 * Lays out touch buttons for a flight and ties each to calls on the game's components. Frame
 * offers the touches to the buttons, whose callbacks do the work, and Gui draws them with the
 * ammunition count on top. The weapon button shows the picture at weaponIndex, which is stepped
 * here, apart from the choice that AirplaneCombat keeps.
 */
#include "game/presentation/input/simple/ScreenInput1.h"

#include "engine/scene/Type.h"
#include "game/flight/MoverController.h"
#include "game/missions/GameController.h"
#include "game/presentation/hud/RadarCamera.h"
#include "game/presentation/input/ScreenInput.h"
#include "game/presentation/menucamera/SwitchCamera.h"
#include "game/weapons/AirplaneCombat.h"
#include "game/weapons/CAmmoContainer.h"
#include "game/weapons/MachineGun.h"

namespace talvoran {

void ScreenInput1::Look::Describe(Type<Look>& type) { type.Field<&Look::normal>().Field<&Look::pressed>(); }

void ScreenInput1::Describe(Type<ScreenInput1>& type) {
    type.Order(19)
        .Field<&ScreenInput1::boost>()
        .Field<&ScreenInput1::camerat>()
        .Field<&ScreenInput1::machinegun>()
        .Field<&ScreenInput1::nextWeapon>()
        .Field<&ScreenInput1::prevWeapon>()
        .Field<&ScreenInput1::pause>()
        .Field<&ScreenInput1::guidedMissiles>()
        .Field<&ScreenInput1::multiMissiles>()
        .Field<&ScreenInput1::bomb>()
        .Field<&ScreenInput1::agm65>()
        .Field<&ScreenInput1::nuclearMissile>()
        .Field<&ScreenInput1::boostPos>()
        .Field<&ScreenInput1::cameraPos>()
        .Field<&ScreenInput1::machinegunPos>()
        .Field<&ScreenInput1::weaponsPos>()
        .Field<&ScreenInput1::nextWeaponPos>()
        .Field<&ScreenInput1::prevWeaponPos>()
        .Field<&ScreenInput1::pausePos>()
        .Field<&ScreenInput1::radarPos>()
        .Field<&ScreenInput1::ammoStyle>();
}
TALVORAN_COMPONENT(ScreenInput1);

void ScreenInput1::Started() {
    // The slots must be filled before the weapon button is made from the first of them.
    weapons = {guidedMissiles, multiMissiles, bomb, agm65, nuclearMissile};
    weaponIndex = 0;
    RadarCamera::Instance()->ResizeRadar(ScreenInput::ResizeRect(radarPos));
    // The weapon callbacks and Gui use this without a check, so the scene needs an object tagged
    // Player that has an AirplaneCombat.
    airplaneCombat = Object::FindWithTag("Player")->Get<AirplaneCombat>();

    AddButton(boostPos, boost, [] { MoverController::Instance()->Boost(); }, {});
    // A flight whose views change by themselves has no list of cameras to step through.
    AddButton(cameraPos, camerat, {}, [] {
        if (const Ref<SwitchCamera> views = SwitchCamera::Instance()) views->SwitchCam();
    });
    if (const Ref<Object> player = Object::Find("Player")) {
        const Ref<MachineGun> gun = player->Get<MachineGun>();
        AddButton(
            machinegunPos, machinegun, [gun] { gun->StartShooting(); }, [gun] { gun->StopShooting(); });
    }
    AddButton(
        nextWeaponPos, nextWeapon, [this] { airplaneCombat->NextAmmo(); }, [this] { StepWeaponPicture(1); });
    AddButton(
        prevWeaponPos, prevWeapon, [this] { airplaneCombat->PrevAmmo(); }, [this] { StepWeaponPicture(-1); });
    AddButton(pausePos, pause, {}, [] { GameController::Instance()->TogglePause(); });
    // This button has to be added last, as StepWeaponPicture and Gui find it with buttons.back().
    AddButton(weaponsPos, weapons[0], [this] { airplaneCombat->Shoot(); }, {});
}

void ScreenInput1::AddButton(const Rect& place, const Look& look, Callback onEnter, Callback onExit) {
    // The button starts with an empty rectangle and gets its real one once ResizeRect has scaled
    // the place to the screen.
    TouchButton& button = buttons.emplace_back(Rect(), look.normal, look.pressed);
    button.SetRectAndArea(ScreenInput::ResizeRect(place));
    button.onEnter = std::move(onEnter);
    button.onExit = std::move(onExit);
}

void ScreenInput1::StepWeaponPicture(int step) {
    const int count = static_cast<int>(weapons.size());
    // Adding the count keeps the remainder from going negative: from slot 0 a step of -1 gives (0
    // - 1 + 5) % 5 = 4, and from slot 4 a step of 1 gives 0.
    weaponIndex = (weaponIndex + step + count) % count;
    if (step < 0) Log::Info("weaponIndex: {}", weaponIndex);
    TouchButton& button = buttons.back();
    button.onNormal = weapons[weaponIndex].normal;
    button.onPressed = weapons[weaponIndex].pressed;
    button.Reset();
}

void ScreenInput1::Frame() {
    // Each finger is tried on each button, so one can hold the gun while another changes the
    // weapon.
    for (const Touch& touch : Input::Touches())
        for (TouchButton& button : buttons) button.CheckTouch(touch);
    // Only the picture steps here; this line leaves the ammunition in AirplaneCombat alone.
    if (Input::Released("NextAmmo")) StepWeaponPicture(1);
}

void ScreenInput1::Gui() {
    if (!GuiPen::IsRepaint()) return;
    for (const TouchButton& button : buttons) button.Draw();

    const CAmmoContainer& slot = airplaneCombat->CurrentMissile();
    // Green while there is enough, yellow when it runs low and red otherwise; the first test that
    // holds decides.
    const Color color = slot.IsAmmoEnough()      ? Color{0, 1, 0}
                        : slot.IsAmmoExhausing() ? Color{1, 0.92156863f, 0.015686275f}
                                                 : Color{1, 0, 0};
    const Rect& icon = buttons.back().rect;
    // For an icon at x 100 that is 200 wide, the label starts at x 220 and is 60 wide.
    const Rect ammoPos{icon.x + 0.6f * icon.width, icon.y, 0.3f * icon.width, 0.3f * icon.height};
    GuiPen{0, color}.Label(ammoPos, std::to_string(slot.amount), ammoStyle);
}

}  // namespace talvoran
