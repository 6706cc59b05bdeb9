#pragma once

#include <array>

#include "engine/scene/SceneSingle.h"
#include "game/presentation/hud/UIScreenPosition.h"

namespace talvoran {

class AirplaneCombat;
class MachineGun;
class Sprite;
class SpriteButton;
class SpriteLayer;

/// The hub of the flight controls: it turns presses into actions of the aircraft, lays out the radar, the minimap and
/// the compass, and switches the joystick on its object on and off.
class ScreenInput : public Component, public SceneSingle<ScreenInput> {
public:
    /// Extra buttons that pick a weapon directly.
    enum class WeaponSelector { None, Spiral, Column };
    /// The pictures of the weapon buttons, by slot, in the atlas of the controls' layer.
    static constexpr std::array<const char*, 5> WeaponPictures{"Guided_Missiles.png", "Multi-Missiles.png", "Bomb.png",
                                                               "AGM-65.png", "UnguidedRocketsHUDicon.png"};
    static constexpr const char* PressedWeaponPicture = "weaponsPRESSED.png";

    Ref<SpriteLayer> uiGameplay;
    Rect radarPos;    ///< on a screen of 1024 x 768, from the top left; pixels once started
    Rect minimapPos;  ///< pixels from the top left
    WeaponSelector weaponSelector = WeaponSelector::None;
    UIScreenPosition weaponsPos, machinegunPos;

    int weaponIndex = 0;
    Callback onWeaponChanged;
    Ref<Sprite> compass;
    Ref<SpriteButton> minimap_btn;     ///< the radar, which opens the minimap
    Ref<SpriteButton> minimapSpt_btn;  ///< the minimap, which closes it

    void PausePressed();
    void MachineGunEnter();
    void MachineGunExit();
    void WeaponEnter();
    void WeaponExit() {}
    void NextWeaponEnter();
    void NextWeaponExit() { NextWeapon(); }
    void PrevWeaponEnter();
    void PrevWeaponExit() { PrevWeapon(); }
    /// Both take note of the weapon that is now selected.
    void NextWeapon();
    void PrevWeapon() { NextWeapon(); }
    void SetWeaponChangedAction(Callback act) { onWeaponChanged = std::move(act); }
    void BoostEnter();
    void BoostExit();
    void GrowBoost(float time);
    void ShrinkBoost(float time);
    void CameraExit();

    /// The radar comes back by itself after four seconds.
    void ShowMinimap();
    void HideMinimap();
    void MinimapEnter();
    void MinimapExit() { HideMinimap(); }

    void OnPause();
    void OnUnpause();
    void RecheckControls();
    /// For the end of the mission.
    void Deactivate();
    void ShowCompass(bool show);
    void ShowJoystick(bool show);

    // These buttons belong to the display, where scenes hide them by wiring.
    void ShowBoost(bool) {}
    void ShowPauseBtns(bool) {}
    void ShowWeaponsBtns(bool) {}
    void ShowWeaponsSelectionBtns(bool) {}
    void ShowCamera(bool) {}
    void SetAmmoText() {}

    /// From a screen of 1024 x 768 to this one.
    static Vec2 ScreenResizeProportion();
    static Rect ResizeRectProp(const Rect& rect);
    /// The same, but the shape is kept by scaling the width like the height.
    static Rect ResizeRect(const Rect& rect);

    static void Describe(Type<ScreenInput>& type);

private:
    void Created() override { RegisterIfFirst(); }
    void Started() override;

    void BuildRadar();
    void BuildWeaponSelector();
    void SelectWeapon(int slot);
    void SetMinimapShown(bool shown);
    Routine WaitAndHideMiniMap();

    Ref<AirplaneCombat> airplaneCombat;
    Ref<MachineGun> machineGun;
};

}  // namespace talvoran
