#pragma once

#include <string>

#include "engine/ui/ImmediateGui.h"
#include "game/menus/kit/BackButton.h"
#include "game/presentation/input/TouchButton.h"

namespace talvoran {

/// Asks the player to hold the device comfortably, and takes that attitude as level flight. The back key does so too.
class AdjustAccelerometer : public ABackButtonHandler {
public:
    Asset<Texture> areaTexture;
    Insets areaBorder;                ///< pixels that do not stretch
    Rect areaProp, txtProp, btnProp;  ///< percent of the screen
    float textPropSize = 0;           ///< share of the screen's height
    GuiStyle textstyle;
    TouchButton centerBtn;

    /// Without a tilt sensor it does not come up, and the callback runs in the next frame, when its caller has done.
    void Show(Callback call);
    void Calibrate();
    void HandleBackButton() override { Calibrate(); }

    static void Describe(Type<AdjustAccelerometer>& type);

private:
    void Started() override;
    void Gui() override;
    Routine AnswerWithoutPrompt();

    Rect area, txtRct;
    std::string msg;
    Callback callback;
};

}  // namespace talvoran
