/*
 * Gives tutorial steps a set of operations on the player's controls. The questions read the
 * current state from the flight controller, the saved settings or a flag, and reply by raising
 * `onTrue` or `onFalse`. The rest switch groups of on-screen controls on or off, or open the
 * calibration of the accelerometer. The question about switching weapons needs
 * `SetupWeaponSwitchCheck` first, since that connects the flag to the screen input.
 */
#include "game/missions/tutorial/CheckAirplaneControls.h"

#include "engine/scene/Type.h"
#include "game/app/StateKeeper.h"
#include "game/flight/MoverController.h"
#include "game/presentation/hud/RadarCamera.h"
#include "game/presentation/input/ScreenInput.h"
#include "game/presentation/pause/AdjustAccelerometer.h"

namespace talvoran {

void CheckAirplaneControls::Describe(Type<CheckAirplaneControls>& type) {
    using Self = CheckAirplaneControls;
    type.Field<&Self::onTrue>()
        .Field<&Self::onFalse>()
        .Field<&Self::onCalibrated>()
        .Field<&Self::adjustAccel>()
        .Operation("CheckIsBoosting", &Self::CheckIsBoosting)
        .Operation("CheckIsInverted", &Self::CheckIsInverted)
        .Operation("CheckIsAccelerometer", &Self::CheckIsAccelerometer)
        .Operation("SetupWeaponSwitchCheck", &Self::SetupWeaponSwitchCheck)
        .Operation("WeaponSwitched", &Self::WeaponSwitched)
        .Operation("CheckWeaponSwitched", &Self::CheckWeaponSwitched)
        .Operation("CalibrateAccel", &Self::CalibrateAccel)
        .Operation("ShowAllControls", &Self::ShowAllControls)
        .Operation("ShowWeaponsControls", &Self::ShowWeaponsControls)
        .Operation("ShowWeaponsSelection", &Self::ShowWeaponsSelection)
        .Operation("ShowBoostControls", &Self::ShowBoostControls)
        .Operation("ShowPauseControl", &Self::ShowPauseControl)
        .Operation("ShowRadar", &Self::ShowRadar);
}
TALVORAN_COMPONENT(CheckAirplaneControls);

void CheckAirplaneControls::CheckIsBoosting() { Answer(MoverController::Instance()->IsBoosting()); }
void CheckAirplaneControls::CheckIsInverted() { Answer(StateKeeper::Instance().invertY); }
void CheckAirplaneControls::CheckIsAccelerometer() {
    // Asks which steering method is chosen, not whether the device is being tilted.
    Answer(StateKeeper::Instance().mmcontrol == MovementControl::Accelerometer);
}

void CheckAirplaneControls::SetupWeaponSwitchCheck() {
    // The screen input may hold this action longer than the component lives. The action therefore
    // keeps a `Ref` and tests it, so a late weapon change does nothing. Otherwise it sets the flag
    // that `CheckWeaponSwitched` reads and clears.
    ScreenInput::Instance()->SetWeaponChangedAction([self = Ref(*this)] {
        if (self) self->WeaponSwitched();
    });
}

void CheckAirplaneControls::CalibrateAccel() {
    // `onCalibrated` waits for the calibration to call back; it is not raised when the screen
    // opens.
    adjustAccel->Show([this] { onCalibrated(); });
}

void CheckAirplaneControls::ShowAllControls(bool show) {
    // Covers every group that has its own method below, so a new group has to be added here as
    // well.
    ShowWeaponsControls(show);
    ShowWeaponsSelection(show);
    ShowBoostControls(show);
    ShowPauseControl(show);
    ShowRadar(show);
}

void CheckAirplaneControls::ShowWeaponsControls(bool show) { ScreenInput::Instance()->ShowWeaponsBtns(show); }
void CheckAirplaneControls::ShowWeaponsSelection(bool show) { ScreenInput::Instance()->ShowWeaponsSelectionBtns(show); }
void CheckAirplaneControls::ShowBoostControls(bool show) { ScreenInput::Instance()->ShowBoost(show); }
void CheckAirplaneControls::ShowPauseControl(bool show) { ScreenInput::Instance()->ShowPauseBtns(show); }

void CheckAirplaneControls::ShowRadar(bool show) {
    // The radar has two parts, its camera and the compass on screen, and they have to be switched
    // together.
    show ? RadarCamera::Instance()->Starter() : RadarCamera::Instance()->Stop();
    ScreenInput::Instance()->ShowCompass(show);
}

}  // namespace talvoran
