/*
 * Shows where touches land: two sprites form a joystick whose base jumps to a newly taken finger
 * inside the area, while Gui outlines the area and labels the fingers. A drag doesn't move the
 * knob.
 */
#include "game/presentation/input/simple/TouchJoystick.h"

#include "engine/input/Input.h"
#include "engine/scene/Type.h"
#include "engine/ui/ImmediateGui.h"
#include "game/app/Utilities.h"
#include "game/presentation/hud/UIManager.h"

namespace talvoran {

void TouchJoystick::Describe(Type<TouchJoystick>& type) {
    type.Field<&TouchJoystick::joyProp>().Field<&TouchJoystick::touchAreaProp>().Field<&TouchJoystick::fingerID>();
}
TALVORAN_COMPONENT(TouchJoystick);

void TouchJoystick::Started() {
    touchArea = RectUtility::PropToRect(touchAreaProp);
    const Rect bgPos = RectUtility::PropToRectHSqr(joyProp);
    SpriteLayer& layer = *UIManager::Instance()->uiGameplay;
    background = layer.AddSprite("compass.png", bgPos.Min());
    background->size = bgPos.Size();
    background->SetPivot(Anchor::Center);
    joystick = layer.AddSprite("CIRCULO_MOVEL.png");
    joystick->size = bgPos.Size() / 2.f;
    // As a child of the base, the knob moves along when Frame shifts the base.
    joystick->parent = background;
    joystick->SetPivot(Anchor::Center);
    joystick->Place(Anchor::Center);
}

void TouchJoystick::Frame() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began && fingerID == -1) {
            fingerID = touch.fingerId;
            // The touch counts y from the bottom and the area from the top, so it is converted
            // before the test.
            if (const Vec2 at = InvertedScreenY(touch.position); touchArea.Contains(at)) background->position = at;
        } else if (touch.IsOver() && touch.fingerId == fingerID) {
            fingerID = -1;
            joystick->Place(Anchor::Center);
        }
    }
}

void TouchJoystick::Gui() {
    const GuiPen pen;
    pen.Box(touchArea);
    for (const Touch& touch : Input::Touches()) {
        const Vec2 at = InvertedScreenY(touch.position);
        // The finger is at the top left corner of its box, not at the centre.
        pen.Box({at.x, at.y, 20, 20}, std::to_string(touch.fingerId));
    }
}

}  // namespace talvoran
