#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

class AdjustAccelerometer;

/// Lets a tutorial step ask about the controls, and show or hide them. Each check raises one of the two answers.
class CheckAirplaneControls : public Component {
public:
    Event<> onTrue, onFalse, onCalibrated;
    Ref<AdjustAccelerometer> adjustAccel;

    void CheckIsBoosting();
    void CheckIsInverted();
    void CheckIsAccelerometer();
    void SetupWeaponSwitchCheck();
    void WeaponSwitched() { changedWeapon = true; }
    /// Reports each switch once.
    void CheckWeaponSwitched() { Answer(std::exchange(changedWeapon, false)); }
    void CalibrateAccel();

    void ShowAllControls(bool show);
    void ShowWeaponsControls(bool show);
    void ShowWeaponsSelection(bool show);
    void ShowBoostControls(bool show);
    void ShowPauseControl(bool show);
    void ShowRadar(bool show);

    static void Describe(Type<CheckAirplaneControls>& type);

private:
    void Answer(bool yes) const { (yes ? onTrue : onFalse)(); }

    bool changedWeapon = false;
};

}  // namespace talvoran
