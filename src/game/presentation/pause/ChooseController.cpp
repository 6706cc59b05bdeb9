/*
 * Draws two buttons in the immediate GUI and applies the control scheme of the one released.
 * Started lays everything out once from shares of the screen and then hides the chooser, so Show
 * is meant to come after it. Both buttons end in Choose, which closes the chooser, switches the
 * scheme through UseControlScheme and then tells the caller.
 */
#include "game/presentation/pause/ChooseController.h"

#include "engine/render/Texture.h"
#include "engine/scene/Type.h"
#include "engine/system/Screen.h"
#include "game/app/Utilities.h"
#include "game/localization/Localization.h"
#include "game/presentation/pause/ChooseControllerUI.h"

namespace talvoran {

void ChooseController::Describe(Type<ChooseController>& type) {
    type.Field<&ChooseController::areaTexture>()
        .Field<&ChooseController::areaProp>()
        .Field<&ChooseController::touchBtnProp>()
        .Field<&ChooseController::accelBtnProp>()
        .Field<&ChooseController::textAreaProp>()
        .Field<&ChooseController::textProp>()
        .Field<&ChooseController::textStyle>()
        .Field<&ChooseController::touchBtn>()
        .Field<&ChooseController::accelBtn>()
        .Operation("Hide", &ChooseController::Hide);
}
TALVORAN_COMPONENT(ChooseController);

void ChooseController::Started() {
    areaRct = RectUtility::PropToRect(areaProp);
    textAreaRct = RectUtility::PropToRect(textAreaProp);
    Rect touch = RectUtility::PropToRectHSqr(touchBtnProp);
    Rect tilt = RectUtility::PropToRectHSqr(accelBtnProp);
    touch.x = areaRct.width / 2 + touch.width;
    tilt.x = areaRct.width / 2 - tilt.width;
    touchBtn.SetRectAndArea(touch);
    accelBtn.SetRectAndArea(tilt);
    touchBtn.onExit = [this] { ChoosedTouch(); };
    accelBtn.onExit = [this] { ChoosedAccel(); };
    // Cut to a whole size: a share of 0.04 on a screen 720 high gives 28.8, so 28.
    textStyle.fontSize = std::trunc(textProp * Screen::Size().y);
    msg = Localization::GlobalStr("PROF_CHOOSE_CTRL");
    Hide();
}

void ChooseController::Show(Callback call) {
    SetEnabled(true);
    // The callback stays stored after a choice, until the next Show replaces it.
    callback = std::move(call);
}

void ChooseController::Gui() {
    const GuiPen pen;
    pen.Picture(areaRct, areaTexture);
    pen.Label(textAreaRct, msg, textStyle);
    touchBtn.CheckAndDrawOnGUI();
    accelBtn.CheckAndDrawOnGUI();
}

void ChooseController::Choose(MovementControl scheme) {
    Hide();
    // The scheme is in force before the callback runs, so the caller can already read the new
    // setting.
    UseControlScheme(scheme);
    // An empty callback is allowed. Calling a copy lets the callback open the chooser again with
    // another one.
    if (const Callback call = callback) call();
}

}  // namespace talvoran
