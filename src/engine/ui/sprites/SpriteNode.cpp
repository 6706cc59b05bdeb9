/*
 * Places, animates and hit-tests one sprite element. `ToScreen` chains the transforms of the
 * `parent` references, and painting, clipping and touch all build on it. That chain is separate
 * from the object tree, so hiding and removal follow it explicitly. `Frame` advances the
 * animations by writing the same public fields that code may set.
 */
#include "engine/ui/sprites/SpriteNode.h"

#include "engine/system/Screen.h"

namespace talvoran {

void SpriteNode::SetPivot(Anchor anchor) {
    // Needs the old pivot, so it comes before the assignment. At scale 2 without rotation, going
    // from the top left to the bottom right of a 100 by 40 element adds (200, 80).
    position += Transform2D::Of({}, -rotation, scale).Apply((AnchorPoint(anchor) - pivot) * Size());
    pivot = AnchorPoint(anchor);
}

void SpriteNode::Place(Anchor own, Anchor ofParent, Vec2 offset) {
    position = ParentSize() * AnchorPoint(ofParent) + offset + (pivot - AnchorPoint(own)) * Size() * scale;
}

void SpriteNode::MoveTo(Vec2 goal, float seconds, Easing easing) {
    // The start is taken now; until the animation ends, each `Frame` overwrites a position set by
    // hand.
    animations[Position] = Animation{position, goal, seconds, easing};
}

void SpriteNode::ScaleTo(Vec2 goal, float seconds, Easing easing) {
    animations[Scale] = Animation{scale, goal, seconds, easing};
}

void SpriteNode::FadeTo(float alpha, float seconds, Easing easing) {
    animations[Alpha] = Animation{Vec2(color.a), Vec2(alpha), seconds, easing};
}

bool SpriteNode::IsShown() const {
    for (const SpriteNode* node = this; node; node = node->parent.Get())
        if (node->hidden) return false;
    return IsRunning();
}

Transform2D SpriteNode::ToScreen() const {
    const Transform2D outer = parent ? parent->ToScreen() : Transform2D::DownFrom(Vec2(0, Screen::Height()));
    // Read from the right: the pivot goes to the origin, then scale and turn apply about it, then
    // it moves to `position`. The angle is negated because y points down here.
    return outer * Transform2D::Of(position, -rotation, scale) * Transform2D{-pivot * Size()};
}

Rect SpriteNode::ScreenRect() const {
    return (Transform2D::DownFrom(Vec2(0, Screen::Height())) * ToScreen()).Bounds(RectBetween({}, Size()));
}

bool SpriteNode::HitTest(Vec2 point) const {
    return RectBetween({}, Size()).Contains(ToScreen().Undo({point.x, float(Screen::Height()) - point.y}));
}

std::optional<Rect> SpriteNode::Clip() const {
    if (!parent) return std::nullopt;
    if (!parent->ClipsChildren()) return parent->Clip();
    const Rect bounds = parent->ToScreen().Bounds(RectBetween({}, parent->Size()));
    // Nested clips narrow each other; with none further up, the parent's bounds stand alone.
    return Intersection(bounds, parent->Clip().value_or(bounds));
}

void SpriteNode::Remove() {
    // Children are found by their `parent` reference, also on inactive layers.
    for (const Ref<SpriteNode>& node : FindComponents<SpriteNode>(Include::Inactive))
        if (node->parent.Get() == this) node->Remove();
    // Makes `IsShown` false at once, whenever the object itself goes.
    hidden = true;
    Owner().Destroy();
}

void SpriteNode::Frame() {
    for (int channel = 0; channel < ChannelCount; ++channel) {
        std::optional<Animation>& animation = animations[channel];
        if (!animation) continue;
        animation->elapsed += Time::Delta();
        const bool done = animation->elapsed >= animation->seconds;
        // A duration of 0 is done on the first frame and so never divides by zero. Halfway through
        // a linear fade from 1 to 0 the alpha is 0.5.
        const float share = done ? 1 : Ease(animation->easing, animation->elapsed / animation->seconds);
        const Vec2 value = animation->from * (1 - share) + animation->to * share;
        if (channel == Position) position = value;
        if (channel == Scale) scale = value;
        if (channel == Alpha) color.a = Clamp01(value.x);
        if (done) animation.reset();
    }
}

Vec2 SpriteNode::ParentSize() const { return parent ? parent->Size() : Screen::Size(); }

}  // namespace talvoran
