#pragma once

#include "engine/math/Math.h"

namespace talvoran {

class Data;
class Reader;

/// The nine notable points of a rectangle.
enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// As fractions of the rectangle, from its top left.
inline Vec2 AnchorPoint(Anchor anchor) { return {float(int(anchor) % 3) / 2, float(int(anchor) / 3) / 2}; }

/// Distances from the four edges. In data: one number, [horizontal, vertical] or [left, top, right, bottom].
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    bool operator==(const Insets&) const = default;
    void Read(const Data& data, Reader& reader);
};

/// Leads from the coordinates of a flat element to those of the screen, or of its parent.
struct Transform2D {
    Vec2 origin{0, 0};
    Vec2 right{1, 0};
    Vec2 up{0, 1};

    /// Scales, turns from x towards y, then moves.
    static Transform2D Of(Vec2 position, float degrees, Vec2 scale);
    /// From a point down and to the right, as texts and sprites count, within a space whose y points up.
    static Transform2D DownFrom(Vec2 topLeft) { return {topLeft, {1, 0}, {0, -1}}; }

    Vec2 Apply(Vec2 point) const { return origin + right * point.x + up * point.y; }
    /// A transform scaled to nothing gives a point that no rectangle contains.
    Vec2 Undo(Vec2 point) const;
    /// The upright rectangle around the transformed one.
    Rect Bounds(const Rect& rect) const;
    Transform2D operator*(const Transform2D& inner) const;
};

inline Rect RectBetween(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
/// Of no size when they do not overlap.
Rect Intersection(const Rect& a, const Rect& b);
/// The largest rectangle of that shape, centred in `area`.
Rect FitInside(const Rect& area, Vec2 shape);

}  // namespace talvoran
