/*
 * Implements two controls that act between press and release. One swaps a picture and raises
 * events; the other runs a routine that moves a scroll view each frame until it is stopped by
 * release or by being disabled.
 */
#include "game/menus/widgets/HoldButtons.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/scene/Type.h"
#include "engine/system/Time.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/ScrollView.h"

namespace talvoran {

void UIStateBtn::Describe(Type<UIStateBtn>& type) {
    type.Field<&UIStateBtn::targetImage>()
        .Field<&UIStateBtn::normal>()
        .Field<&UIStateBtn::pressed>()
        .Field<&UIStateBtn::onDown>()
        .Field<&UIStateBtn::onUp>();
}
TALVORAN_COMPONENT(UIStateBtn);

void UIStateBtn::Started() { targetImage->picture = normal; }

void UIStateBtn::OnPointerDown(const PointerEvent&) {
    onDown();
    targetImage->picture = pressed;
}

void UIStateBtn::OnPointerUp(const PointerEvent&) {
    onUp();
    targetImage->picture = normal;
}

void ScrollButton::Describe(Type<ScrollButton>& type) {
    type.Field<&ScrollButton::ScrollRect>()
        .Field<&ScrollButton::Speed>()
        .Operation("StartScrolling", &ScrollButton::StartScrolling)
        .Operation("StopScrolling", &ScrollButton::StopScrolling);
}
TALVORAN_COMPONENT(ScrollButton);

void ScrollButton::StartScrolling() {
    // A second start while one runs is ignored; otherwise two routines would scroll at double
    // speed and the handle could stop only the later one.
    if (!IsScrolling()) scrolling = StartRoutine(Scroll());
}

Routine ScrollButton::Scroll() {
    for (;;) {
        // A held button stops at the content's ends, where a drag would only spring back.
        const Vec2 moved = ScrollRect->NormalizedPosition() + Speed * Time::UnscaledDelta();
        // From 0.95 with a speed of 1 and a frame of 0.1 seconds, 1.05 is held at 1.
        ScrollRect->SetNormalizedPosition({std::clamp(moved.x, 0.f, 1.f), std::clamp(moved.y, 0.f, 1.f)});
        co_await NextFrame();
    }
}

}  // namespace talvoran
