#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/ui/ImmediateGui.h"
#include "game/presentation/input/TouchButton.h"

namespace talvoran {

class AirplaneCombat;

/// A plain set of flight buttons in the immediate GUI, for a scene without the heads-up display.
class ScreenInput1 : public Component {
public:
    /// A control's two pictures.
    struct Look {
        Asset<Texture> normal, pressed;
        static void Describe(Type<Look>& type);
    };

    Look boost, camerat, machinegun, nextWeapon, prevWeapon, pause;
    Look guidedMissiles, multiMissiles, bomb, agm65, nuclearMissile;  ///< the weapon slots, in order
    /// On a screen of 1024 x 768, from the top left.
    Rect boostPos, cameraPos, machinegunPos, weaponsPos, nextWeaponPos, prevWeaponPos, pausePos, radarPos;
    GuiStyle ammoStyle;
    int weaponIndex = 0;

    static void Describe(Type<ScreenInput1>& type);

private:
    void Started() override;
    void Frame() override;
    void Gui() override;

    void AddButton(const Rect& place, const Look& look, Callback onEnter, Callback onExit);
    void StepWeaponPicture(int step);

    std::array<Look, 5> weapons;  ///< by slot
    List<TouchButton> buttons;    ///< the weapon's is the last
    Ref<AirplaneCombat> airplaneCombat;
};

}  // namespace talvoran
