/*
 * Works out where an object's rectangle lies on the screen by walking up its parents to a canvas
 * or, without one, to the screen. `PlacementIn` does one step of that walk, from the parent's
 * placement to the child's. The setters only rewrite anchors, pivot and offsets; nothing is cached
 * here, so the next `Place` follows them.
 */
#include "engine/ui/canvas/UiRect.h"

#include "engine/scene/Type.h"
#include "engine/system/Screen.h"
#include "engine/ui/canvas/Canvas.h"

namespace talvoran {

void UiRect::SetAnchor(Preset preset) {
    static constexpr Rect Stretched[] = {{0, 0, 1, 1}, {0, 1, 1, 0},    {0, 0, 1, 0},   {0, 0, 0, 1},
                                         {1, 0, 0, 1}, {0, 0.5f, 1, 0}, {0.5f, 0, 0, 1}};
    const Vec2 point = AnchorPoint(Anchor(preset));
    const Rect span = preset < Preset::Fill ? Rect{point.x, 1 - point.y} : Stretched[int(preset) - int(Preset::Fill)];
    anchorMin = span.Min();
    anchorMax = span.Max();
    pivot = span.Center();
    // An axis with a span of 1 loses its size, as the parent already gives the length: `TopEdge`
    // turns (200, 80) into (0, 80).
    size *= Vec2(1) - span.Size();
}

Vec2 UiRect::Size() const { return Place().rect.Size(); }

void UiRect::SetSpan(int axis, float start, float length) {
    anchorMin[axis] = anchorMax[axis] = float(axis);
    size[axis] = length;
    // Start 10, length 40 and a pivot at the middle give 30 along x, but -30 along y, where the
    // anchor is the parent's top edge and y points up.
    position[axis] = axis == 0 ? start + length * pivot.x : -start - length * (1 - pivot.y);
    margins = {};
}

Placement UiRect::PlacementOf(const Object& object) {
    if (const Ref<Canvas> canvas = object.Get<Canvas>()) return canvas->Place();
    const Ref<Object> parent = object.Parent();
    return PlacementIn(parent ? PlacementOf(*parent) : Placement{RectBetween({}, Screen::Size()), {}}, object);
}

Placement UiRect::PlacementIn(const Placement& parent, const Object& object) {
    Vec2 extent = parent.rect.Size(), ownPivot(0.5f), origin = parent.rect.Center();
    if (const UiRect* own = object.Get<UiRect>().Get()) {
        const Vec2 anchor = own->anchorMin + (own->anchorMax - own->anchorMin) * own->pivot;
        // Moves the pivot so that each margin comes off its own side. In a parent 200 wide, filled
        // with margins of 24 left and 8 right, the pivot lands at 108 and the width is 168, so the
        // rectangle runs from 24 to 192.
        const Vec2 inset = Vec2(own->margins.left, own->margins.bottom) - own->margins.Total() * own->pivot;
        origin = parent.rect.Min() + parent.rect.Size() * anchor + own->position + inset;
        extent = own->SizeIn(parent.rect.Size());
        ownPivot = own->pivot;
    }
    const Pose& pose = object.LocalPose();
    const Transform2D local{origin, Vec2(pose.rotation * Axis::Right) * pose.scale.x,
                            Vec2(pose.rotation * Axis::Up) * pose.scale.y};
    // The rectangle is given from its pivot, which is the origin of `local`; that makes scale and
    // roll turn about it.
    return {{-extent.x * ownPivot.x, -extent.y * ownPivot.y, extent.x, extent.y}, parent.toScreen * local};
}

void UiRect::Describe(Type<UiRect>& type) {
    // A copy takes its anchors from the fields that follow, so the preset need not be remembered.
    type.Property(
            "anchor", [](UiRect&) { return Preset::Center; }, &UiRect::SetAnchor)
        .Field<&UiRect::anchorMin>()
        .Field<&UiRect::anchorMax>()
        .Field<&UiRect::pivot>()
        .Field<&UiRect::position>()
        .Field<&UiRect::size>()
        .Field<&UiRect::margins>();
}
TALVORAN_COMPONENT(UiRect);

}  // namespace talvoran
