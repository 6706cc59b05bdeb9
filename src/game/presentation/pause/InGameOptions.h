#pragma once

#include "game/app/StateKeeper.h"
#include "game/menus/kit/BackButton.h"

namespace talvoran {

class AdjustAccelerometer;
class Slider;
class Text;
class Toggle;

/// The control options that can be changed in flight.
class InGameOptions : public ABackButtonHandler {
public:
    Ref<Object> optionsCanvas;
    Ref<AdjustAccelerometer> adjustAccel;
    Ref<Toggle> tchTgl, accTgl, advTgl, invTgl;
    Ref<Text> accelTxt;
    Ref<Slider> sensSlider;
    List<float> stdPos;  ///< x of the touch, tilt and invert toggles in the compact layout

    /// Raised when the player changes the control scheme here.
    static Event<MovementControl>& OnChangeTouchTypeEvent() { return *schemeChanged; }

    void Show(Callback callback);
    void Back();
    void HandleBackButton() override { Back(); }
    void ToggleTouch(bool val);
    void ToggleAccel(bool val);
    void ToggleAdv(bool val);
    void ToggleInvert(bool val);
    void SetSensitivity(float val);
    void ShowCalibration();
    void BackFromCalibration();
    void ShowAdMsg();
    void BackFromAdMsg() { SetShown(true); }
    /// The compact layout, without advanced controls.
    void Reposition();

    static void Describe(Type<InGameOptions>& type);

private:
    void Started() override;
    void SetShown(bool shown);
    void SetTouchScreen();
    void SetAccelerometer();
    void SetScheme(MovementControl scheme);
    void LabelTilt();
    void OpenCalibration();

    static inline PerRun<Event<MovementControl>> schemeChanged;
    Callback backEvt;
};

}  // namespace talvoran
