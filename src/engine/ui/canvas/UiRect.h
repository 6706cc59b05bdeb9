#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Geometry.h"

namespace talvoran {

/// A rectangle of a canvas as it lies on the screen.
struct Placement {
    Rect rect;  ///< in canvas units from its own pivot, y up
    Transform2D toScreen;

    Rect ScreenRect() const { return toScreen.Bounds(rect); }
    bool Contains(Vec2 screenPoint) const { return rect.Contains(toScreen.Undo(screenPoint)); }
};

/// The place of an object on a canvas, in canvas units with y up. An object without one fills its parent, and so does
/// one with the defaults. The object's own scale and roll apply about the pivot; its own position does not count.
///
///     UiRect: {anchor: TopRight, position: [-24, -24], size: [200, 48]}
///     UiRect: {anchor: BottomEdge, size: [0, 80], margins: [24, 0]}
///     UiRect: {anchorMin: [0.5, 0], anchorMax: [1, 1], margins: 16}
class UiRect : public Component {
public:
    /// Anchors and pivot in one word: a point of the parent, all of it, or a band that stretches along one axis.
    // clang-format off
    enum class Preset {
        TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight,
        Fill, TopEdge, BottomEdge, LeftEdge, RightEdge, MiddleRow, MiddleColumn
    };
    // clang-format on

    Vec2 anchorMin{0, 0};  ///< fractions of the parent, from its bottom left
    Vec2 anchorMax{1, 1};
    Vec2 pivot{0.5f, 0.5f};  ///< fractions of this rectangle
    Vec2 position;           ///< of the pivot, from the anchors
    Vec2 size;               ///< added to the span between the anchors
    Insets margins;          ///< taken off the result

    /// Also clears `size` along an axis that stretches.
    void SetAnchor(Preset preset);

    /// The size that all this comes to.
    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// Grows or shrinks about the pivot.
    void SetSize(Vec2 newSize) { size += newSize - Size(); }
    /// For layouts: along x (0) or y (1), anchors the rectangle `start` from the parent's left or top edge.
    void SetSpan(int axis, float start, float length);

    Placement Place() const { return PlacementOf(Owner()); }
    /// In pixels from the bottom left.
    Rect ScreenRect() const { return Place().ScreenRect(); }
    bool Contains(Vec2 screenPoint) const { return Place().Contains(screenPoint); }

    /// Off any canvas, the parent is the screen in pixels.
    static Placement PlacementOf(const Object& object);
    static Placement PlacementIn(const Placement& parent, const Object& object);

    static void Describe(Type<UiRect>& type);

private:
    Vec2 SizeIn(Vec2 parentSize) const { return parentSize * (anchorMax - anchorMin) + size - margins.Total(); }
};

}  // namespace talvoran
