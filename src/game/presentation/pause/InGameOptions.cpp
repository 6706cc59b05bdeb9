/*
 * Connects the in-flight controls panel with the shared settings in StateKeeper. Started fills the
 * widgets from the settings, the toggle and slider handlers write changes back at once, and Back
 * saves them. Changing the scheme goes through SetScheme, which also sets up the input again and
 * raises an event. The calibration prompt and the ad message take the panel's place for a while,
 * and their callbacks show it again.
 */
#include "game/presentation/pause/InGameOptions.h"

#include "engine/input/Input.h"
#include "engine/scene/Type.h"
#include "engine/ui/canvas/Slider.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/canvas/Toggle.h"
#include "game/app/AudioHolder.h"
#include "game/localization/Localization.h"
#include "game/presentation/input/GameInput.h"
#include "game/presentation/pause/AdjustAccelerometer.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/house/AdMessage.h"

namespace talvoran {

void InGameOptions::Describe(Type<InGameOptions>& type) {
    type.Field<&InGameOptions::optionsCanvas>()
        .Field<&InGameOptions::adjustAccel>()
        .Field<&InGameOptions::tchTgl>()
        .Field<&InGameOptions::accTgl>()
        .Field<&InGameOptions::advTgl>()
        .Field<&InGameOptions::invTgl>()
        .Field<&InGameOptions::accelTxt>()
        .Field<&InGameOptions::sensSlider>()
        .Field<&InGameOptions::stdPos>()
        .Operation("Back", &InGameOptions::Back)
        .Operation("ToggleTouch", &InGameOptions::ToggleTouch)
        .Operation("ToggleAccel", &InGameOptions::ToggleAccel)
        .Operation("ToggleAdv", &InGameOptions::ToggleAdv)
        .Operation("ToggleInvert", &InGameOptions::ToggleInvert)
        .Operation("SetSensitivity", &InGameOptions::SetSensitivity)
        .Operation("ShowCalibration", &InGameOptions::ShowCalibration)
        .Operation("ShowAdMsg", &InGameOptions::ShowAdMsg)
        .Operation("Reposition", &InGameOptions::Reposition);
}
TALVORAN_COMPONENT(InGameOptions);

void InGameOptions::Started() {
    const StateKeeper& settings = StateKeeper::Instance();
    // The silent setters are used so that displaying the stored settings does not count as the
    // player changing them. For the tilt toggle that would mean opening the calibration.
    accTgl->SetOnSilently(settings.mmcontrol == MovementControl::Accelerometer);
    accTgl->interactable = Input::HasTiltSensor();
    tchTgl->SetOnSilently(settings.mmcontrol == MovementControl::TouchPad);
    invTgl->SetOnSilently(settings.invertY);
    advTgl->SetOnSilently(settings.advancedControls);
    sensSlider->SetValueSilently(settings.sensitivity);
    LabelTilt();
    SetShown(false);
}

void InGameOptions::SetShown(bool shown) {
    SetEnabled(shown);
    optionsCanvas->SetActive(shown);
}

void InGameOptions::Show(Callback callback) {
    backEvt = std::move(callback);
    SetShown(true);
}

void InGameOptions::Back() {
    // The slider is read once more, so that its final value is among the settings saved in the
    // next step.
    SetSensitivity(sensSlider->GetValue());
    StateKeeper::Instance().SaveControls();
    // The settings are saved either way, but without a callback the panel stays open, as there is
    // nowhere to return to.
    if (const Callback call = backEvt) {
        SetShown(false);
        call();
    }
}

void InGameOptions::ToggleTouch(bool val) {
    // Changing the scheme turns one toggle on and the other off. Only the one turned on acts, so
    // the scheme is set once.
    if (val) SetTouchScreen();
}

void InGameOptions::ToggleAccel(bool val) {
    if (val) SetAccelerometer();
}

void InGameOptions::ToggleAdv(bool val) {
    // This is held in the shared settings until Back saves it.
    StateKeeper::Instance().advancedControls = val;
    AudioHolder::Click();
}

void InGameOptions::ToggleInvert(bool val) {
    Corvane::Analytics::AnalyticsManager::Instance().LogEvent("change_y_axis_inverted", {{"inverted", val}});
    StateKeeper::Instance().invertY = val;
    AudioHolder::Click();
}

void InGameOptions::SetSensitivity(float val) { StateKeeper::Instance().sensitivity = val; }

void InGameOptions::SetTouchScreen() {
    AudioHolder::Click();
    SetScheme(MovementControl::TouchPad);
}

void InGameOptions::SetAccelerometer() {
    AudioHolder::Confirm();
    SetScheme(MovementControl::Accelerometer);
    // Choosing tilt leads straight to calibration, so the player's present way of holding the
    // device becomes the level position.
    OpenCalibration();
}

void InGameOptions::SetScheme(MovementControl scheme) {
    StateKeeper::Instance().mmcontrol = scheme;
    if (const auto input = GameInput::Instance()) input->Setup();
    LabelTilt();
    // The event comes last, when the setting, the input and the label have all changed, so
    // listeners see the new scheme in place.
    OnChangeTouchTypeEvent()(scheme);
}

void InGameOptions::LabelTilt() {
    const bool tilt = StateKeeper::Instance().mmcontrol == MovementControl::Accelerometer;
    // The text beside the tilt toggle offers calibration while tilt is in use, and names the tilt
    // option otherwise.
    accelTxt->text = Localization::GlobalStr(tilt ? "OPT_CALIBRATE" : "OPT_ACCEL");
}

void InGameOptions::OpenCalibration() {
    adjustAccel->Show([this] { BackFromCalibration(); });
    // Hiding after Show works because Show never runs the callback within the call itself. Without
    // a tilt sensor the panel is gone until the next frame, when the callback shows it again.
    SetShown(false);
}

void InGameOptions::ShowCalibration() {
    OpenCalibration();
    AudioHolder::Click();
}

void InGameOptions::BackFromCalibration() {
    AudioHolder::Confirm();
    SetShown(true);
}

void InGameOptions::ShowAdMsg() {
    // Hidden first, so the callback that shows the panel again has the last word whenever it
    // comes.
    SetShown(false);
    AdMessage::Instance()->Show([this] { BackFromAdMsg(); }, Localization::GlobalStr("FREE_BUY"));
}

void InGameOptions::Reposition() {
    // Only the toggle goes away; the stored advancedControls setting keeps its value.
    advTgl->Owner().SetActive(false);
    int place = 0;
    // stdPos must hold at least three values, in the order of this list. The toggles' vertical
    // positions are not touched.
    for (const Ref<Toggle>& toggle : {tchTgl, accTgl, invTgl}) toggle->Get<UiRect>()->position.x = stdPos[place++];
}

}  // namespace talvoran
