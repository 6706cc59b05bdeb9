/*
 * Tracks one finger on a rectangular button and draws it with the immediate GUI. Drawing counts
 * from the top of the screen and touches from the bottom, so two rectangles are kept, and the
 * second must be renewed whenever the first changes. The GUI hook first updates the state from the
 * touch and then draws it.
 */
#include "game/presentation/input/TouchButton.h"

#include "engine/scene/Type.h"
#include "engine/system/Screen.h"
#include "engine/ui/ImmediateGui.h"

namespace talvoran {

namespace {

Rect Flipped(const Rect& rect) { return {rect.x, float(Screen::Height()) - rect.Max().y, rect.width, rect.height}; }

}  // namespace

void TouchButton::Describe(Type<TouchButton>& type) {
    type.Field<&TouchButton::rect>()
        .Field<&TouchButton::onNormal>()
        .Field<&TouchButton::onPressed>()
        .Field<&TouchButton::onActive>()
        .Field<&TouchButton::texture>();
}

TouchButton::TouchButton(const Rect& place, Asset<Texture> normal, Asset<Texture> pressedPicture)
    : area(Flipped(place)), onNormal(normal), onPressed(std::move(pressedPicture)), texture(normal) {}

void TouchButton::SetRectAndArea(const Rect& rct) {
    rect = rct;
    SetArea();
}

void TouchButton::SetArea() { area = Flipped(rect); }

void TouchButton::CheckTouch(const Touch& tch) {
    const bool inside = area.Contains(tch.position);
    // While pressed, only the finger that pressed counts, and it releases by lifting or leaving
    // the area. Otherwise a touch must begin inside, so a finger that slides on does not press.
    if (pressed ? tch.fingerId != fingerId || (inside && !tch.IsOver()) : tch.phase != TouchPhase::Began || !inside)
        return;
    pressed = !pressed;
    fingerId = tch.fingerId;
    if (const Callback action = pressed ? onEnter : onExit) action();
}

void TouchButton::Draw(int depth, Color tint) const { GuiPen{depth, tint}.Picture(rect, texture ? texture : onNormal); }

void TouchButton::CheckAndDrawOnGUI(int depth, Color tint) {
    if (!Input::Touches().empty()) CheckTouch(Input::Touches().front());
    Draw(depth, tint);
    if (pressed) GuiPen{depth, tint}.Picture(rect, onActive);
}

}  // namespace talvoran
