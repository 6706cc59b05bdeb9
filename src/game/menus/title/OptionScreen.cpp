/*
 * Ties the controls to the settings in StateKeeper. A switch's handler writes its setting, applies
 * the effect if there is one, and calls KeepChanges, which saves only while the screen is enabled
 * and already set up. The screens for language, quality and credits follow one pattern: this one
 * hides, hands over a callback, and comes back when that is called. While waitingConfirm is set,
 * the back key does nothing here.
 */
#include "game/menus/title/OptionScreen.h"

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/ui/canvas/Slider.h"
#include "engine/ui/canvas/Toggle.h"
#include "game/app/AudioHolder.h"
#include "game/localization/L8nText.h"
#include "game/localization/Localization.h"
#include "game/menus/kit/ConfirmDialogUI.h"
#include "game/menus/kit/LoadingScreen.h"
#include "game/menus/title/ChooseLanguage.h"
#include "game/menus/title/QualitySelecttion.h"
#include "game/menus/title/TitleScreen.h"
#include "game/presentation/effects/FadeInOut.h"
#include "game/presentation/input/GameInput.h"
#include "game/presentation/music/MusicController.h"
#include "game/presentation/pause/AdjustAccelerometer.h"
#include "game/presentation/pause/ChooseControllerUI.h"
#include "game/profile/ContainerPlayers.h"
#include "game/services/events/GameEventsManager.h"
#include "game/services/house/AdMessage.h"

namespace talvoran {

namespace {

// SetOn is called only for a real change. When the toggle already has the stored value, its label
// is set directly, since no change would reach it: a toggle that is built on, with the setting on
// too, still gets its text for on.
void InitToggle(Toggle& toggle, bool isOn) {
    if (toggle.IsOn() != isOn)
        toggle.SetOn(isOn);
    else if (const Ref<L8nTextUIOnOff> label = toggle.Owner().GetInChildren<L8nTextUIOnOff>())
        label->LocalizeWithOnOff(isOn);
}

// Takes the setting as a pointer to member, so that one function serves all the plain switches. It
// does not save; the caller does that through KeepChanges once the effect is applied.
void Change(bool StateKeeper::*setting, bool isOn) {
    StateKeeper::Instance().*setting = isOn;
    AudioHolder::Click();
}

}  // namespace

void OptionScreen::Describe(Type<OptionScreen>& type) {
    type.Field<&OptionScreen::titleScreen>()
        .Field<&OptionScreen::fade>()
        .Field<&OptionScreen::btnGroup>()
        .Field<&OptionScreen::sndTgl>()
        .Field<&OptionScreen::mscTgl>()
        .Field<&OptionScreen::atmTgl>()
        .Field<&OptionScreen::touchTgl>()
        .Field<&OptionScreen::accelTgl>()
        .Field<&OptionScreen::invtTgl>()
        .Field<&OptionScreen::expCtrlTgl>()
        .Field<&OptionScreen::slider>()
        .Field<&OptionScreen::about>()
        .Field<&OptionScreen::chooseLang>()
        .Field<&OptionScreen::qualitySelect>()
        .Field<&OptionScreen::chooseController>()
        .Field<&OptionScreen::adjustAccel>()
        .Operation("Show", &OptionScreen::Show)
        .Operation("Hide", &OptionScreen::Hide)
        .Operation("Back", &OptionScreen::Back)
        .Operation("SoundToggle", &OptionScreen::SoundToggle)
        .Operation("MusicTottle", &OptionScreen::MusicTottle)
        .Operation("AtmToggle", &OptionScreen::AtmToggle)
        .Operation("TouchScreenTgl", &OptionScreen::TouchScreenTgl)
        .Operation("AccelTgl", &OptionScreen::AccelTgl)
        .Operation("InvertControl", &OptionScreen::InvertControl)
        .Operation("ToggleAdvControl", &OptionScreen::ToggleAdvControl)
        .Operation("SensibilityChanged", &OptionScreen::SensibilityChanged)
        .Operation("ChooseLang", &OptionScreen::ChooseLang)
        .Operation("LanguageChoosed", &OptionScreen::LanguageChoosed)
        .Operation("ChooseGraphicsQuality", &OptionScreen::ChooseGraphicsQuality)
        .Operation("About", &OptionScreen::About)
        .Operation("ConfirmReset", &OptionScreen::ConfirmReset)
        .Operation("Tutorial", &OptionScreen::Tutorial)
        .Operation("ShowAdMsg", &OptionScreen::ShowAdMsg)
        .Operation("ConfirmAccel", &OptionScreen::ConfirmAccel);
}
TALVORAN_COMPONENT(OptionScreen);

void OptionScreen::Started() {
    const StateKeeper& settings = StateKeeper::Instance();
    InitToggle(*sndTgl, settings.soundOn);
    InitToggle(*mscTgl, settings.musicOn);
    InitToggle(*atmTgl, settings.useClouds);
    // At most one of these two is turned on, as both compare the same scheme: with TouchPad
    // stored, touch gets true and tilt gets false.
    touchTgl->SetOn(settings.mmcontrol == MovementControl::TouchPad);
    accelTgl->SetOn(settings.mmcontrol == MovementControl::Accelerometer);
    // Without a tilt sensor the toggle still shows its state, but the player cannot change it.
    accelTgl->interactable = Input::HasTiltSensor();
    InitToggle(*invtTgl, settings.invertY);
    InitToggle(*expCtrlTgl, settings.advancedControls);
    slider->SetValue(settings.sensitivity);
    // Cleared only after the last control is filled, since filling one may call its handler, and
    // KeepChanges would then save settings that nobody changed.
    settingUp = false;
    Hide();
}

void OptionScreen::KeepChanges() {
    // The store writes the disk once, at the end of the frame.
    if (!settingUp && IsEnabled()) StateKeeper::Instance().Save();
}

std::string OptionScreen::Version() const { return StateKeeper::Version(); }

void OptionScreen::SetShown(bool shown) {
    btnGroup->SetActive(shown);
    SetEnabled(shown);
}

void OptionScreen::Back() {
    Hide();
    // The screen is already hidden here, so KeepChanges inside SensibilityChanged writes nothing,
    // and the explicit Save that follows stores the slider's value with the rest.
    SensibilityChanged(slider->GetValue());
    StateKeeper::Instance().Save();
    titleScreen->Show(true);
    AudioHolder::Cancel();
}

void OptionScreen::HandleBackButton() {
    if (!waitingConfirm) Back();
}

void OptionScreen::SoundToggle(bool isOn) {
    Change(&StateKeeper::soundOn, isOn);
    Audio::SetMasterVolume(isOn ? 1 : 0);
    KeepChanges();
}

void OptionScreen::MusicTottle(bool isOn) {
    Change(&StateKeeper::musicOn, isOn);
    // There may be no music controller; the setting is stored even then.
    if (const Ref<MusicController> music = MusicController::Instance()) isOn ? music->Play() : music->Stop();
    KeepChanges();
}

void OptionScreen::AtmToggle(bool isOn) {
    Change(&StateKeeper::useClouds, isOn);
    KeepChanges();
}
void OptionScreen::InvertControl(bool isOn) {
    Change(&StateKeeper::invertY, isOn);
    KeepChanges();
}
void OptionScreen::ToggleAdvControl(bool isOn) {
    Change(&StateKeeper::advancedControls, isOn);
    KeepChanges();
}
void OptionScreen::SensibilityChanged(float sens) {
    StateKeeper::Instance().sensitivity = sens;
    KeepChanges();
}

void OptionScreen::TouchScreenTgl(bool val) {
    // A call with false is ignored, so switching one toggle off does not change the scheme, and
    // turning off the other one below does not start a second change.
    if (!val) return;
    SetControl(MovementControl::TouchPad);
    accelTgl->SetOn(false);
}

void OptionScreen::AccelTgl(bool val) {
    if (!val) return;
    SetControl(MovementControl::Accelerometer);
    touchTgl->SetOn(false);
}

void OptionScreen::SetControl(MovementControl scheme) {
    StateKeeper::Instance().mmcontrol = scheme;
    KeepChanges();
    waitingConfirm = false;
    AudioHolder::Click();
    if (const Ref<GameInput> input = GameInput::Instance()) input->Setup();
}

void OptionScreen::ChooseLang() {
    Hide();
    chooseLang->Show([this] { Reactivate(); });
}

void OptionScreen::LanguageChoosed() {
    // Saves directly, because after ChooseLang this screen is hidden and KeepChanges would do
    // nothing. It comes before the load, which replaces this screen.
    StateKeeper::Instance().Save();
    Scenes::Load(Scenes::ActiveName());
}

void OptionScreen::ChooseGraphicsQuality() {
    Hide();
    qualitySelect->Show([this] { Reactivate(); });
}

void OptionScreen::About() {
    Hide();
    about->Show([this] { Reactivate(); });
    GameEventsManager::Instance().OpenedAboutScreen();
}

void OptionScreen::ConfirmReset() {
    ConfirmDialogUI::Instance().Show(
        Localization::GlobalStr("OPT_RESET_PROF"), Localization::GlobalStr("OPT_RESET_PROF_CONF"),
        Localization::GlobalStr("MENU_YES"), Localization::GlobalStr("MENU_NO"), [this] { ConfirmedReset(); },
        [this] { DeniedReset(); }, true);
    // Makes HandleBackButton ignore the key until ConfirmedReset or DeniedReset clears the flag,
    // so that the key cannot lead to the title behind the open question.
    waitingConfirm = true;
    Hide();
    AudioHolder::Click();
}

void OptionScreen::ConfirmedReset() {
    ContainerPlayers::DeleteAllPlayers();
    waitingConfirm = false;
    Show();
    AudioHolder::Confirm();
}

void OptionScreen::DeniedReset() {
    waitingConfirm = false;
    Show();
    AudioHolder::Cancel();
}

void OptionScreen::Tutorial() {
    AudioHolder::Click();
    Hide();
    fade->fadeIn();
    // The controller screen gets two ways out: this one loads the tutorial, and blocks the back
    // key through waitingConfirm meanwhile; the other just brings this screen back.
    const auto loadTutorial = [this] {
        waitingConfirm = true;
        LoadingScreen::Instance().LoadSceneLockTime(StateKeeper::TutorialScene);
    };
    chooseController->Show(loadTutorial, [this] { Show(); });
}

void OptionScreen::ShowAdMsg() {
    Hide();
    AdMessage::Instance()->Show([this] { Reactivate(); }, Localization::GlobalStr("OPT_EXP_CONT"));
}

void OptionScreen::ConfirmAccel() {
    if (StateKeeper::Instance().mmcontrol == MovementControl::Accelerometer) return;
    fade->fadeIn();
    adjustAccel->Show([this] { BackFromCalibration(); });
    // Unlike Hide, this leaves btnGroup active: the buttons stay, while the back key and the
    // saving in KeepChanges are off during calibration.
    SetEnabled(false);
    AudioHolder::Click();
}

void OptionScreen::BackFromCalibration() {
    fade->fadeIn();
    SetControl(MovementControl::Accelerometer);
    SetEnabled(true);
}

}  // namespace talvoran
