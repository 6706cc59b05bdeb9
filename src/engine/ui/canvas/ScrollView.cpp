/*
 * Moves a content rectangle behind a view by finger, wheel, scrollbars and its own momentum. Range
 * works out which positions are allowed, and Overshoot how far a position lies outside them; the
 * movers use these to clamp, stretch or spring back. During a drag OnDrag places the content and
 * LateFrame tracks its speed, which Coast uses up after the release. LateFrame then brings the
 * scrollbars up to date and reports a change, whatever caused it.
 */
#include "engine/ui/canvas/ScrollView.h"

#include <glm/common.hpp>

#include "engine/scene/Type.h"

namespace talvoran {
namespace {

constexpr float UnitsPerNotch = 60;
constexpr float RestSpeed = 1;       ///< units per second
constexpr float SpeedTracking = 10;  ///< per second: how quickly the speed follows the finger
constexpr float Give = 0.55f;        ///< share of the finger's travel that the content follows just past its end

/// Ever less of an overshoot shows, and never more than the view's length.
float RubberBand(float overshoot, float viewLength) {
    // The formula divides by the length. In a view of 400, an overshoot of 100 shows as about 48
    // and one of 1000 as about 232.
    if (viewLength <= 0) return 0;
    return std::copysign((1 - 1 / (std::abs(overshoot) * Give / viewLength + 1)) * viewLength, overshoot);
}

}  // namespace

Rect ScrollView::Range() const {
    const Placement view = View();
    const Rect onScreen = content->ScreenRect();
    // Measured in the view's own space, so that any scaling of the content counts.
    const Rect bounds = RectBetween(view.toScreen.Undo(onScreen.Min()), view.toScreen.Undo(onScreen.Max()));
    if (view.ScreenRect().width * view.ScreenRect().height == 0)
        return RectBetween(content->position, content->position);
    // Content smaller than the view rests where its pivot says.
    const Vec2 spare = glm::max(view.rect.Size() - bounds.Size(), Vec2(0));
    // At the highest position the lower left corners of content and view meet; the lowest is less
    // by what the content has in excess. Content 1000 high in a view of 400 can travel 600. At 300
    // high it has 100 to spare, and a pivot at the top raises it by that, leaving a single allowed
    // position.
    const Vec2 highest = content->position + view.rect.Min() - bounds.Min() + spare * content->pivot;
    return RectBetween(highest - glm::max(bounds.Size() - view.rect.Size(), Vec2(0)), highest);
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
    if (movementType == Movement::Unrestricted) return {};
    const Rect range = Range();
    Vec2 overshoot = (position - glm::clamp(position, range.Min(), range.Max())) * FreeAxes();
    // Drops rounding errors, which would otherwise keep the spring in Coast at work.
    for (const int axis : {0, 1})
        if (std::abs(overshoot[axis]) < 0.01f) overshoot[axis] = 0;
    return overshoot;
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    Vec2 normalized;
    // Counts down from the highest position: 0 there and 1 at the lowest, so vertically 1 shows
    // the top of the content. Too small a range is left out, as it is the divisor.
    for (const int axis : {0, 1})
        if (range.Size()[axis] > 0.01f) normalized[axis] = (range.Max() - content->position)[axis] / range.Size()[axis];
    return normalized;
}

void ScrollView::SetNormalizedPosition(Vec2 normalized) {
    const Rect range = Range();
    content->position += (range.Max() - range.Size() * normalized - content->position) * FreeAxes();
    // Otherwise leftover momentum would carry the content away from the position just set.
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!content || !IsRunning()) return;
    finger = event.fingerId;
    // Takes the finger's place before this frame's movement, so the content does not jump by the
    // distance travelled up to the threshold. A second finger that begins a drag takes over, and
    // OnDrag then ignores the first.
    fingerStart = View().toScreen.Undo(event.position - event.movement);
    contentStart = content->position;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (finger != event.fingerId) return;
    const Placement view = View();
    // Worked out from the start of the drag, not from the last frame, so the rubber band adds up
    // no error and relaxes as the finger returns.
    const Vec2 wanted = contentStart + (view.toScreen.Undo(event.position) - fingerStart) * DragFactor() * FreeAxes();
    const Vec2 overshoot = Overshoot(wanted);
    content->position = wanted - overshoot;
    if (movementType == Movement::Elastic)
        content->position += Vec2(RubberBand(overshoot.x, view.rect.width), RubberBand(overshoot.y, view.rect.height));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (finger == event.fingerId) finger.reset();
}

void ScrollView::OnScroll(const PointerEvent& event) {
    if (!content) return;
    const Vec2 way = vertical ? Vec2(0, -1) : Vec2(horizontal, 0);
    const Vec2 wanted = content->position + way * event.wheel * UnitsPerNotch * scrollSensitivity;
    // The wheel stops at the ends even with elastic movement. The comparison keeps a scroll that
    // moves nothing from cutting short a spring back.
    if (wanted != content->position) content->position = wanted - Overshoot(wanted);
}

void ScrollView::Created() {
    for (const int axis : {0, 1}) {
        const Ref<Slider> bar = axis == 0 ? horizontalScrollbar : verticalScrollbar;
        if (!bar) continue;
        bar->onValueChanged.Subscribe(this, [this, axis](float value) {
            Vec2 normalized = NormalizedPosition();
            normalized[axis] = value;
            SetNormalizedPosition(normalized);
        });
    }
}

void ScrollView::Disabled() {
    finger.reset();
    StopMovement();
}

void ScrollView::LateFrame() {
    const float seconds = Time::UnscaledDelta();
    if (!content || seconds <= 0) return;
    // The speed closes about a sixth of the gap per frame at 60 frames a second, so one jerky
    // frame before the release does not decide the throw.
    if (!IsDragging())
        Coast(seconds);
    else if (inertia)
        velocity = Lerp(velocity, (content->position - lastPosition) / seconds, SpeedTracking * seconds);

    // Set silently, because a bar's change event leads to SetNormalizedPosition, which stops the
    // momentum.
    if (horizontalScrollbar) horizontalScrollbar->SetValueSilently(NormalizedPosition().x);
    if (verticalScrollbar) verticalScrollbar->SetValueSilently(NormalizedPosition().y);
    if (std::exchange(lastPosition, content->position) != content->position) onValueChanged(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
    const Vec2 overshoot = Overshoot(content->position);
    for (const int axis : {0, 1}) {
        float& position = content->position[axis];
        float& speed = velocity[axis];
        if (movementType == Movement::Elastic && overshoot[axis] != 0) {
            // The target is the nearest end of the range, and the speed is passed on, so a throw
            // past the end turns smoothly into the way back.
            position = SmoothDamp(position, position - overshoot[axis], speed, elasticity, seconds);
        } else {
            // The rate is the share of speed left after one second, whatever the frame rate: 0.25
            // leaves half after half a second.
            speed = inertia && std::abs(speed) > RestSpeed ? speed * std::pow(decelerationRate, seconds) : 0;
            position += speed * seconds * FreeAxes()[axis];
        }
    }
    if (movementType == Movement::Clamped) content->position -= Overshoot(content->position);
}

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Field<&ScrollView::content>()
        .Field<&ScrollView::viewport>()
        .Field<&ScrollView::horizontal>()
        .Field<&ScrollView::vertical>()
        .Field<&ScrollView::movementType>()
        .Field<&ScrollView::elasticity>()
        .Field<&ScrollView::inertia>()
        .Field<&ScrollView::decelerationRate>()
        .Field<&ScrollView::scrollSensitivity>()
        .Field<&ScrollView::horizontalScrollbar>()
        .Field<&ScrollView::verticalScrollbar>()
        .Field<&ScrollView::onValueChanged>()
        .Operation("StopMovement", &ScrollView::StopMovement);
}
TALVORAN_COMPONENT(ScrollView);

}  // namespace talvoran
