/*
 * Shows a prompt with one button and, when it is released or the back key is pressed, calibrates
 * the tilt input and reports back. Being enabled is what keeps the prompt up: Started disables it,
 * Show enables it and Calibrate disables it again. Without a tilt sensor Show leaves it disabled
 * and a routine answers the caller instead.
 */
#include "game/presentation/pause/AdjustAccelerometer.h"

#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/scene/Type.h"
#include "engine/system/Screen.h"
#include "game/app/Utilities.h"
#include "game/localization/Localization.h"
#include "game/presentation/input/GameInput.h"

namespace talvoran {

void AdjustAccelerometer::Describe(Type<AdjustAccelerometer>& type) {
    type.Field<&AdjustAccelerometer::areaTexture>()
        .Field<&AdjustAccelerometer::areaBorder>()
        .Field<&AdjustAccelerometer::areaProp>()
        .Field<&AdjustAccelerometer::txtProp>()
        .Field<&AdjustAccelerometer::btnProp>()
        .Field<&AdjustAccelerometer::textPropSize>()
        .Field<&AdjustAccelerometer::textstyle>()
        .Field<&AdjustAccelerometer::centerBtn>()
        .Operation("Calibrate", &AdjustAccelerometer::Calibrate);
}
TALVORAN_COMPONENT(AdjustAccelerometer);

void AdjustAccelerometer::Started() {
    area = RectUtility::PropToRect(areaProp);
    txtRct = RectUtility::PropToRect(txtProp);
    // Font sizes are cut to whole numbers: a share of 0.05 on a screen 768 high gives 38.4, so 38.
    textstyle.fontSize = std::trunc(textPropSize * Screen::Size().y);
    Rect button = RectUtility::PropToRectHSqr(btnProp);
    // Only the horizontal place is replaced, which centres the button on the area; its height on
    // the screen stays as set.
    button.x = area.Center().x - button.width / 2;
    centerBtn.SetRectAndArea(button);
    centerBtn.onExit = [this] { Calibrate(); };
    msg = Localization::GlobalStr("OPT_ACCEL_CAL");
    SetEnabled(false);
}

void AdjustAccelerometer::Show(Callback call) {
    callback = std::move(call);
    // With nothing that reports the tilt there is no attitude to take: the prompt would only stand in the way.
    if (Input::HasTiltSensor())
        SetEnabled(true);
    else
        StartRoutine("AnswerWithoutPrompt", AnswerWithoutPrompt());
}

Routine AdjustAccelerometer::AnswerWithoutPrompt() {
    // InGameOptions hides itself right after calling Show, and its callback brings it back. An
    // answer given at once would be undone by that hiding.
    co_await NextFrame();
    if (const Callback then = callback) then();
}

void AdjustAccelerometer::Gui() {
    const GuiPen pen{.depth = -1100};
    pen.Picture(area, areaTexture, areaBorder);
    pen.Label(txtRct, msg, textstyle);
    centerBtn.CheckAndDrawOnGUI(pen.depth);
}

void AdjustAccelerometer::Calibrate() {
    // Without a GameInput there is nothing to calibrate, but the caller still gets its answer.
    if (const auto input = GameInput::Instance()) input->CalibrateAccelerometer();
    SetEnabled(false);
    // The prompt is already closed and the callback is a local copy, so the callback may call Show
    // again.
    if (const Callback call = callback) call();
}

}  // namespace talvoran
