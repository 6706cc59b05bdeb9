#pragma once

#include <string>

#include "game/app/StateKeeper.h"
#include "game/menus/kit/BackButton.h"
#include "game/menus/title/About.h"

namespace talvoran {

class AdjustAccelerometer;
class ChooseControllerUI;
class ChooseLanguage;
class FadeInOut;
class QualitySelecttion;
class Slider;
class TitleScreen;
class Toggle;

/// Edits the settings, and leads to the screens for quality, language, credits and the tutorial. The settings are
/// saved when it is left.
class OptionScreen : public ABackButtonHandler {
public:
    Ref<TitleScreen> titleScreen;
    Ref<FadeInOut> fade;
    Ref<Object> btnGroup;
    Ref<Toggle> sndTgl, mscTgl, atmTgl, touchTgl, accelTgl, invtTgl, expCtrlTgl;
    Ref<Slider> slider;
    Ref<talvoran::About> about;
    Ref<ChooseLanguage> chooseLang;
    Ref<QualitySelecttion> qualitySelect;
    Ref<ChooseControllerUI> chooseController;
    Ref<AdjustAccelerometer> adjustAccel;

    std::string Version() const;
    void Show() { SetShown(true); }
    void Reactivate() { Show(); }
    void Hide() { SetShown(false); }
    void Back();
    void HandleBackButton() override;

    void SoundToggle(bool isOn);
    void MusicTottle(bool isOn);
    void AtmToggle(bool isOn);
    void TouchScreenTgl(bool val);
    void AccelTgl(bool val);
    void InvertControl(bool isOn);
    void ToggleAdvControl(bool isOn);
    void SensibilityChanged(float sens);

    void ChooseLang();
    /// Saves, and builds the scene anew in that language.
    void LanguageChoosed();
    void ChooseGraphicsQuality();
    void About();
    /// Asks, and then deletes every profile.
    void ConfirmReset();
    void Tutorial();
    void ShowAdMsg();
    /// Calibrates, and then changes to tilt control.
    void ConfirmAccel();
    void BackFromCalibration();

    static void Describe(Type<OptionScreen>& type);

private:
    void Started() override;
    void SetShown(bool shown);
    /// Saves what the player changed on the screen at once, so that closing the game on it loses none.
    void KeepChanges();
    void SetControl(MovementControl scheme);
    void ConfirmedReset();
    void DeniedReset();

    bool waitingConfirm = false;
    bool settingUp = true;  ///< while the controls take the stored settings
};

}  // namespace talvoran
