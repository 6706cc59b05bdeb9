/*
 * Routes presses to the aircraft's weapons, boost and cameras, and keeps the radar, minimap and
 * compass in step. Start-up builds the widgets, then looks up the weapon system and only then
 * selects a slot, since selecting needs it. Radar and minimap are alternatives: one private switch
 * flips cameras, buttons and compass together, and a timed routine brings the radar back. Many
 * other calls pass straight on to single objects of the scene, which must exist unless the code
 * checks for them.
 */
#include "game/presentation/input/ScreenInput.h"

#include <array>

#include "engine/render/Camera.h"
#include "engine/scene/Type.h"
#include "engine/system/Screen.h"
#include "game/app/StateKeeper.h"
#include "game/flight/MoverController.h"
#include "game/missions/GameController.h"
#include "game/presentation/camera/FollowAirplane.h"
#include "game/presentation/hud/HUD.h"
#include "game/presentation/hud/MinimapCamera.h"
#include "game/presentation/hud/RadarCamera.h"
#include "game/presentation/hud/UIManager.h"
#include "game/presentation/input/VirtualJoystickRegion.h"
#include "game/weapons/AirplaneCombat.h"
#include "game/weapons/MachineGun.h"

namespace talvoran {

namespace {

bool SchemeIs(MovementControl scheme) { return StateKeeper::Instance().mmcontrol == scheme; }

/// A frame reaches a little beyond the view that it holds.
Rect Framing(const Rect& view) {
    // The rim is a tenth of the width for both dimensions: a view 200 wide and 100 high at (50,
    // 50) becomes 220 by 120 at (40, 40).
    const float rim = 0.1f * view.width;
    return {view.x - rim / 2, view.y - rim / 2, view.width + rim, view.height + rim};
}

SpriteButton& AddButton(SpriteLayer& layer, const char* picture, const char* pressedPicture, const Rect& place) {
    // Only the corner is cut to whole pixels; the size keeps its fraction.
    SpriteButton& button = layer.AddButton(picture, pressedPicture, glm::trunc(place.Min()));
    button.size = place.Size();
    return button;
}

}  // namespace

void ScreenInput::Describe(Type<ScreenInput>& type) {
    type.Order(19)
        .Field<&ScreenInput::uiGameplay>()
        .Field<&ScreenInput::radarPos>()
        .Field<&ScreenInput::minimapPos>()
        .Field<&ScreenInput::weaponSelector>()
        .Field<&ScreenInput::weaponsPos>()
        .Field<&ScreenInput::machinegunPos>()
        .Operation("ShowMinimap", &ScreenInput::ShowMinimap)
        .Operation("HideMinimap", &ScreenInput::HideMinimap)
        .Operation("ShowCompass", &ScreenInput::ShowCompass)
        .Operation("ShowJoystick", &ScreenInput::ShowJoystick)
        .Operation("ShowBoost", &ScreenInput::ShowBoost)
        .Operation("ShowPauseBtns", &ScreenInput::ShowPauseBtns)
        .Operation("ShowWeaponsBtns", &ScreenInput::ShowWeaponsBtns)
        .Operation("ShowWeaponsSelectionBtns", &ScreenInput::ShowWeaponsSelectionBtns)
        .Operation("ShowCamera", &ScreenInput::ShowCamera)
        .Operation("Deactivate", &ScreenInput::Deactivate);
}
TALVORAN_COMPONENT(ScreenInput);

Vec2 ScreenInput::ScreenResizeProportion() { return Screen::Size() / Vec2(1024, 768); }

Rect ScreenInput::ResizeRectProp(const Rect& rect) {
    const Vec2 scale = ScreenResizeProportion();
    return {rect.x * scale.x, rect.y * scale.y, rect.width * scale.x, rect.height * scale.y};
}

Rect ScreenInput::ResizeRect(const Rect& rect) {
    // On a 2048 x 768 screen the scale is (2, 1): a 100 x 100 rectangle at x = 10 moves to x = 20
    // but stays 100 wide, so round pictures stay round.
    Rect resized = ResizeRectProp(rect);
    resized.width = rect.width * ScreenResizeProportion().y;
    return resized;
}

void ScreenInput::Started() {
    BuildRadar();
    if (weaponSelector != WeaponSelector::None) BuildWeaponSelector();
    airplaneCombat = AirplaneCombat::Instance();
    airplaneCombat->rocketAlwaysReady = true;
    if (const Ref<Object> player = Object::Find("Player")) machineGun = player->Get<MachineGun>();
    // In the other schemes the joystick is left as it is.
    if (SchemeIs(MovementControl::Accelerometer)) RecheckControls();
    SelectWeapon(1);
}

void ScreenInput::BuildRadar() {
    radarPos = ResizeRect(radarPos);
    // The x set in the scene is replaced: the radar's right edge ends a tenth of its width inside
    // the safe area.
    radarPos.x = Screen::SafeArea().Max().x - 1.1f * radarPos.width;
    RadarCamera::Instance()->ResizeRadar(radarPos);
    // The camera was given the bare view; from here on radarPos is the frame, which the button and
    // the compass share.
    radarPos = Framing(radarPos);
    minimap_btn = AddButton(*uiGameplay, "Radar.png", "Radar.png", radarPos);
    minimap_btn->onTouchUpInside.Subscribe(this, [this](Ref<SpriteButton>) { MinimapEnter(); });

    if (const Ref<MinimapCamera> minimap = MinimapCamera::Instance()) {
        minimapPos = minimap->Cam()->PixelRect();
        // The camera's rectangle counts from the bottom. With a screen 768 high, y = 100 and
        // height 200 become 768 - 300 = 468 from the top.
        minimapPos.y = float(Screen::Height()) - minimapPos.Max().y;
    }
    minimapPos = Framing(minimapPos);
    minimapSpt_btn =
        AddButton(*UIManager::Instance()->uiHangarEnd, "pilots_camera.png", "pilots_camera.png", minimapPos);
    minimapSpt_btn->onTouchUpInside.Subscribe(this, [this](Ref<SpriteButton>) { MinimapExit(); });
    minimapSpt_btn->hidden = true;

    compass = uiGameplay->AddSprite("compass.png", radarPos.Min(), -1);
    compass->size = radarPos.Size();
    compass->SetPivot(Anchor::Center);
    compass->rotation = 90;
}

void ScreenInput::BuildWeaponSelector() {
    const Rect r = weaponsPos.GetRect();
    const bool spiral = weaponSelector == WeaponSelector::Spiral;
    const Vec2 start = r.Min() + r.Size() * (spiral ? Vec2(-0.85f, 0.15f) : Vec2(-1.6f, 0.5f));
    Log::Info("ZV: starting Pos: ({}, {})", start.x, start.y);
    Log::Info("ZV: rctRef: ({}, {}, {}, {})", r.x, r.y, r.width, r.height);
    Log::Info("ZV: Screen dimensions: {} {}", Screen::Width(), Screen::Height());
    for (int slot = 0; slot < int(WeaponPictures.size()); ++slot) {
        // Without the spiral the buttons form a row: each step is half of r.width, which is also a
        // button's width, so they touch without overlapping.
        Vec2 direction{0.5f * float(slot), 0};
        if (spiral) {
            // The five slots stand at 153, 184.5, 216, 247.5 and 279 degrees, on a circle with
            // radius r.width around the start. As y grows downwards, slot 0 lies to the left and a
            // little below, and slot 4 almost straight above.
            const float angle = (153 + 31.5f * float(slot)) * DegToRad;
            direction = {std::cos(angle), std::sin(angle)};
            Log::Info("ZV: dir: ({}, {})", direction.x, direction.y);
        }
        const Vec2 at = start + direction * r.width;
        Log::Info("ZV: pos: ({}, {})", at.x, at.y);
        AddButton(*UIManager::Instance()->ScreenInput(), WeaponPictures[slot], PressedWeaponPicture,
                  {at.x, at.y, r.width / 2, r.height / 2})
            .onTouchDown.Subscribe(this, [this, slot](Ref<SpriteButton>) { SelectWeapon(slot); });
    }
    // The rectangle was read above, so this moves none of the buttons just made; it counts for
    // later readers of weaponsPos.
    if (!spiral) weaponsPos.position.y = machinegunPos.position.y;
}

void ScreenInput::SelectWeapon(int slot) {
    // The order matters: NextWeapon copies the ammo id that SetAmmo has just changed, and the
    // display is refreshed after the listener has run.
    airplaneCombat->SetAmmo(slot);
    NextWeapon();
    if (const Ref<HUD> hud = HUD::Instance()) hud->RefreshWeaponVisuals();
}

void ScreenInput::PausePressed() { GameController::Instance()->TogglePause(); }

void ScreenInput::MachineGunEnter() {
    if (machineGun) machineGun->StartShooting();
}

void ScreenInput::MachineGunExit() {
    if (machineGun) machineGun->StopShooting();
}

void ScreenInput::WeaponEnter() { airplaneCombat->Shoot(); }
void ScreenInput::NextWeaponEnter() { airplaneCombat->NextAmmo(); }
void ScreenInput::PrevWeaponEnter() { airplaneCombat->PrevAmmo(); }

void ScreenInput::NextWeapon() {
    weaponIndex = airplaneCombat->ammoId;
    // A copy, as the action may replace itself.
    if (const Callback action = onWeaponChanged) action();
}

void ScreenInput::BoostEnter() { MoverController::Instance()->StartBoost(); }
void ScreenInput::BoostExit() { MoverController::Instance()->StopBoost(); }

void ScreenInput::GrowBoost(float time) {
    if (const Ref<HUD> hud = HUD::Instance()) hud->UpdateBoostIcon(true, time);
}

void ScreenInput::ShrinkBoost(float time) {
    if (const Ref<HUD> hud = HUD::Instance()) hud->UpdateBoostIcon(false, time);
}

void ScreenInput::CameraExit() { FollowAirplane::Instance()->Switch(); }

void ScreenInput::MinimapEnter() {
    Log::Info("minimap enter");
    ShowMinimap();
}

void ScreenInput::ShowMinimap() {
    SetMinimapShown(true);
    // Started after the switch, because SetMinimapShown stops any routine of this name. That also
    // makes a second press count the four seconds afresh.
    StartRoutine("WaitAndHideMiniMap", WaitAndHideMiniMap());
}

void ScreenInput::HideMinimap() {
    // A late release of the map key must not bring back a radar that something else has hidden since.
    if (!minimapSpt_btn->hidden) SetMinimapShown(false);
}

void ScreenInput::SetMinimapShown(bool shown) {
    StopRoutine("WaitAndHideMiniMap");
    RadarCamera::Instance()->targetCam->SetEnabled(!shown);
    if (const Ref<MinimapCamera> minimap = MinimapCamera::Instance()) minimap->Show(shown);
    minimapSpt_btn->hidden = !shown;
    ShowCompass(!shown);
}

Routine ScreenInput::WaitAndHideMiniMap() {
    co_await Seconds(4);
    // A visible radar button means that the radar has already come back by another way, so there
    // is nothing to undo.
    if (minimap_btn->hidden)
        HideMinimap();
    else
        Log::Info("Is not hidden");
}

void ScreenInput::OnPause() {
    if (SchemeIs(MovementControl::TouchPad)) ShowJoystick(false);
}

void ScreenInput::OnUnpause() {
    if (SchemeIs(MovementControl::TouchPad)) ShowJoystick(true);
}

void ScreenInput::RecheckControls() {
    // The object must carry a joystick region here, whereas ShowJoystick copes without one.
    VirtualJoystickRegion& joystick = *Get<VirtualJoystickRegion>();
    const bool tilting = SchemeIs(MovementControl::Accelerometer);
    if (tilting)
        joystick.OnPause();
    else
        joystick.CalcLength();
    joystick.SetEnabled(!tilting);
}

void ScreenInput::Deactivate() {
    StopRoutine("WaitAndHideMiniMap");
    OnPause();
    ShowCompass(false);
    // HideMinimap reads this flag, so setting it keeps the radar button and the compass away
    // afterwards.
    minimapSpt_btn->hidden = true;
}

void ScreenInput::ShowCompass(bool show) { compass->hidden = minimap_btn->hidden = !show; }

void ScreenInput::ShowJoystick(bool show) {
    if (const Ref<VirtualJoystickRegion> joystick = Get<VirtualJoystickRegion>())
        show ? joystick->OnUnpause() : joystick->OnPause();
}

}  // namespace talvoran
