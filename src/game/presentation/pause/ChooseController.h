#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/ImmediateGui.h"
#include "game/app/StateKeeper.h"
#include "game/presentation/input/TouchButton.h"

namespace talvoran {

/// A plain chooser between touch and tilt, in the immediate GUI. Its choice lasts only until the game is closed.
class ChooseController : public Component {
public:
    using Callback = talvoran::Callback;

    Asset<Texture> areaTexture;
    Rect areaProp, touchBtnProp, accelBtnProp, textAreaProp;  ///< percent of the screen
    float textProp = 0;                                       ///< share of the screen's height
    GuiStyle textStyle;
    TouchButton touchBtn, accelBtn;

    void Show(Callback call);
    void Hide() { SetEnabled(false); }
    void ChoosedTouch() { Choose(MovementControl::TouchPad); }
    void ChoosedAccel() { Choose(MovementControl::Accelerometer); }

    static void Describe(Type<ChooseController>& type);

private:
    void Started() override;
    void Gui() override;
    void Choose(MovementControl scheme);

    Rect areaRct, textAreaRct;
    std::string msg;
    Callback callback;
};

}  // namespace talvoran
