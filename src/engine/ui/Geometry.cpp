/*
 * Does the plane geometry of interface elements: nested 2D transforms and their inverse, the box
 * around a turned rectangle, overlap and fitting. Transform2D is an origin with two axis vectors,
 * so a product maps the inner origin as a point but the inner axes without the offset.
 */
#include "engine/ui/Geometry.h"

#include <glm/common.hpp>

#include "engine/system/Data.h"

namespace talvoran {

void Insets::Read(const Data& data, Reader&) {
    const size_t count = data.IsScalar() ? 1 : data.Items().size();
    if (count != 1 && count != 2 && count != 4) data.Fail("expected one, two or four distances");
    // The index wraps: [8, 4] gives left 8, top 4, right 8, bottom 4.
    const auto at = [&](size_t i) { return float((data.IsScalar() ? data : data.Items()[i % count]).Number()); };
    *this = {at(0), at(1), at(2), at(3)};
}

Transform2D Transform2D::Of(Vec2 position, float degrees, Vec2 scale) {
    const float cos = std::cos(degrees * DegToRad), sin = std::sin(degrees * DegToRad);
    return {position, Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y};
}

Vec2 Transform2D::Undo(Vec2 point) const {
    const float area = right.x * up.y - right.y * up.x;
    if (area == 0) return Vec2(-1e9f);
    const Vec2 offset = point - origin;
    return Vec2(offset.x * up.y - offset.y * up.x, offset.y * right.x - offset.x * right.y) / area;
}

Rect Transform2D::Bounds(const Rect& rect) const {
    const Vec2 center = Apply(rect.Center());
    // The absolute values make both axes add to the reach whichever way they point, so turned and
    // mirrored rectangles work alike.
    const Vec2 reach = (glm::abs(right * rect.width) + glm::abs(up * rect.height)) / 2.f;
    return RectBetween(center - reach, center + reach);
}

Transform2D Transform2D::operator*(const Transform2D& inner) const {
    return {Apply(inner.origin), right * inner.right.x + up * inner.right.y, right * inner.up.x + up * inner.up.y};
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    // Raising the far corner to at least min keeps the size from going negative: spans 0 to 10 and
    // 20 to 30 give 20 to 20.
    return RectBetween(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

Rect FitInside(const Rect& area, Vec2 shape) {
    const Vec2 half = shape * glm::min(area.width / shape.x, area.height / shape.y) / 2.f;
    return RectBetween(area.Center() - half, area.Center() + half);
}

}  // namespace talvoran
