/*
 * Turns one finger's drag into the static VJRvector and VJRnormals, and draws the base and the
 * knob as two pictures. Frame looks for a new finger with Capture, hands the held one to Track and
 * then writes both rectangles, so the drawing matches the touch of the same frame. Pausing,
 * disabling and releasing all end in ResetJoystick, which zeroes the vectors.
 */
#include "game/presentation/input/VirtualJoystickRegion.h"

#include "engine/input/Input.h"
#include "engine/scene/Type.h"
#include "engine/system/Screen.h"
#include "engine/ui/ImmediateGui.h"
#include "game/app/StateKeeper.h"

namespace talvoran {

namespace {

/// The knob's reach would be nothing at 9, and reversed beyond.
constexpr float HighestSensitivity = 8;

/// The top right corner of the region in which a touch can take the joystick.
Vec2 RegionCorner() { return Vec2(Screen::Width() / 2, Screen::Height() - Screen::Height() / 8); }

Rect SquareAround(Vec2 center, int side) {
    const auto length = float(side);
    return {center.x - length / 2, center.y - length / 2, length, length};
}

}  // namespace

void GUITexture::Describe(Type<GUITexture>& type) {
    type.Field<&GUITexture::color>()
        .Field<&GUITexture::pixelInset>()
        .Field<&GUITexture::texture>()
        .Field<&GUITexture::depth>();
}
TALVORAN_COMPONENT(GUITexture);

void GUITexture::Gui() {
    // An empty rectangle is how the joystick hides its pictures while it is disabled.
    if (pixelInset.width <= 0) return;
    Rect rect = pixelInset;
    // The GUI counts y from the top: a picture at y 100 with height 50 on a screen 1080 high is
    // drawn at y 930.
    rect.y = float(Screen::Height()) - pixelInset.Max().y;
    GuiPen{depth, color}.FittedPicture(rect, texture);
}

void VirtualJoystickRegion::Describe(Type<VirtualJoystickRegion>& type) {
    type.Order(18)
        .Field<&VirtualJoystickRegion::activeColor>()
        .Field<&VirtualJoystickRegion::inactiveColor>()
        .Field<&VirtualJoystickRegion::joystick2D>()
        .Field<&VirtualJoystickRegion::background2D>()
        .Operation("OnPause", &VirtualJoystickRegion::OnPause)
        .Operation("OnUnpause", &VirtualJoystickRegion::OnUnpause)
        .Operation("EnableJoystick", &VirtualJoystickRegion::EnableJoystick)
        .Operation("DisableJoystick", &VirtualJoystickRegion::DisableJoystick);
}
TALVORAN_COMPONENT(VirtualJoystickRegion);

void VirtualJoystickRegion::Started() {
    size = std::min(Screen::Width(), Screen::Height());
    joystick = Owner().Add<GUITexture>();
    joystick->texture = joystick2D;
    background = Object::Create("VJR-Joystick Back", Owner())->Add<GUITexture>();
    background->texture = background2D;
    background->color = inactiveColor;
    background->depth = joystick->depth + 1;
    origin = Vec2(Screen::Width() / 6, ToInt(RegionCorner().y) / 3);
    // Listen puts the knob back at the origin, so the origin and both pictures must exist by now.
    Listen(true);
    CalcLength();
    instance = this;
}

void VirtualJoystickRegion::Reset() {
    if (instance) instance->ResetJoystick();
}

// The reach shrinks as the sensitivity grows: on a screen 1080 high, 3 gives 162 pixels and 8
// gives 27. Track divides by the result, so it must stay above zero.
void VirtualJoystickRegion::CalcLength() {
    const float sensitivity = std::min(StateKeeper::Instance().sensitivity, HighestSensitivity);
    length = (1.5f - sensitivity / 6) * 0.15f * float(Screen::Height());
}

void VirtualJoystickRegion::Show(bool on) {
    if (!joystick) return;
    joystick->SetEnabled(on);
    background->SetEnabled(on);
    Listen(on);
}

void VirtualJoystickRegion::Listen(bool on) {
    enable = on;
    ResetJoystick();
}

// The base stays where the last touch put it and keeps its colour until tapTimer runs out in
// Frame, while the knob dims and returns at once.
void VirtualJoystickRegion::ResetJoystick() {
    *VJRvector = *VJRnormals = {};
    tapTimer = 0.15f;
    fingerID = -1;
    joystick->color = inactiveColor;
    position = origin;
}

void VirtualJoystickRegion::Frame() {
    if (tapTimer > 0) tapTimer -= Time::Delta();
    if (!enable) {
        joystick->pixelInset = background->pixelInset = {};
        return;
    }
    if (fingerID < 0 && !Input::Touches().empty()) Capture();
    for (const Touch& touch : Input::Touches())
        if (touch.fingerId == fingerID) Track(touch);
    if (fingerID < 0 && tapTimer <= 0) background->color = inactiveColor;

    background->pixelInset = SquareAround(origin, size / 5);
    joystick->pixelInset = SquareAround(position, size / 11);
}

void VirtualJoystickRegion::Capture() {
    const Vec2 corner = RegionCorner();
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase != TouchPhase::Began || touch.position.x >= corner.x || touch.position.y >= corner.y) continue;
        position = origin = touch.position;
        joystick->color = background->color = activeColor;
        fingerID = touch.fingerId;
    }
    // The base never overhangs the screen's edge.
    origin = glm::min(glm::max(origin, background->pixelInset.Size() / 2.f + 25.f), corner);
}

void VirtualJoystickRegion::Track(const Touch& touch) {
    const Vec2 offset = touch.position - origin;
    *VJRvector = Length(offset) > length ? Normalized(offset) * length : offset;
    *VJRnormals = *VJRvector / length;
    position = origin + *VJRvector;

    // The finger may stray one base's width past the region before it is dropped. At 1920 x 1080
    // the region ends at x 960 and the base is 216 wide, so the limit is x 1176.
    const Vec2 limit = RegionCorner() + background->pixelInset.Size();
    // The reset comes last, as it must clear the vectors written above.
    if (touch.IsOver() || touch.position.x > limit.x || touch.position.y > limit.y) ResetJoystick();
}

}  // namespace talvoran
