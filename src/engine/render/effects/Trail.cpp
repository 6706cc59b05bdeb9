/*
 * Records where an object has been and draws the path as a band of quads facing the camera.
 * `Advance` adds the newest position and removes spent points. `Draw` turns each point into a pair
 * of edge corners and joins it to the pair before. Both measure age on the trail's own clock,
 * which runs on when emission stops, so the band still shrinks away.
 */
#include "engine/render/effects/Trail.h"

#include "engine/render/DrawList.h"
#include "engine/render/TextureStorage.h"
#include "engine/scene/Type.h"

namespace talvoran {
namespace {

// The nearest place is held between the ends: for a segment from 0 to 10 on one axis, a point at
// 12 is 2 away. A segment without length counts as its first end, which avoids dividing by zero.
float DistanceToSegment(Vec3 point, Vec3 a, Vec3 b) {
    const Vec3 along = b - a;
    const float squared = Dot(along, along);
    return Distance(point, squared > 0 ? a + along * Clamp01(Dot(point - a, along) / squared) : a);
}

}  // namespace

void Trail::Disabled() {
    Clear();
    Effect::Disabled();
}

void Trail::Advance(float seconds) {
    clock += seconds;
    if (emitting) {
        const Vec3 position = Owner().DrawnPose().position;
        if (!points.empty() && IsJump(Distance(points.back().position, position), seconds)) Clear();
        // The last point is provisional until it lies `spacing` from the one before. With a
        // spacing of 8, a last point at 5 is replaced, while one at 9 stays and a new one follows
        // it.
        if (points.size() >= 2 && Distance(points.back().position, points[points.size() - 2].position) < spacing)
            points.pop_back();
        points.push_back({position, clock});
    }
    // One spent point stays, so that the tail shrinks smoothly toward the next.
    while (points.size() >= 2 && clock - points[1].time >= time) points.pop_front();
}

Bounds Trail::WorldBounds() const {
    Vec3 low = points.empty() ? Owner().Position() : points[0].position, high = low;
    for (const Point& point : points) {
        low = glm::min(low, point.position);
        high = glm::max(high, point.position);
    }
    const float margin = std::max(startWidth, endWidth) / 2;
    return Bounds::Between(low - margin, high + margin);
}

void Trail::Draw(DrawList& list) {
    const View& view = list.view;
    // A band needs two points, and ages are divided by `time` below.
    if (points.size() < 2 || time <= 0 || !view.frustum.Touches(WorldBounds())) return;
    const Material& look = *SharedMaterial();
    list.BeginQuads(look.main.texture ? look.main.texture.get() : &SoftSpot(), points.back().position, order);

    struct Rung {
        Vec3 left, right;
        Rgba8 color;
    } last{};
    for (size_t i = 0; i < points.size(); ++i) {
        // At either end the point stands in for its missing neighbour, so the heading comes from
        // the one that exists.
        const Point &next = points[std::min(i + 1, points.size() - 1)], &previous = points[i == 0 ? 0 : i - 1];
        Vec3 position = points[i].position;
        const float age = static_cast<float>(clock - points[i].time);
        // The tail slides to where the age is exactly `time`. With a time of 1 and ages of 1.2 and
        // 0.9, it moves two thirds of the way.
        if (age > time)
            position = Lerp(position, next.position, InverseLerp(age, static_cast<float>(clock - next.time), time));

        // Kept a pixel or two wide from afar, and fainter in return, so that it does not break into dashes.
        const float width = std::max(Lerp(startWidth, endWidth, age / time), 0.0f);
        const float drawnWidth =
            std::max(width, 2.5f * (view.orthographic ? 1 : Distance(position, view.eye)) / view.focalLength);
        Color tint = Along(colorOverLife, age / time, Color()) * color * look.color;
        // A band drawn four times as wide as it is keeps half its alpha.
        tint.a *= std::sqrt(width / drawnWidth);

        const Vec3 heading = Normalized(next.position - previous.position);
        const Vec3 ray = view.orthographic ? view.forward : position - view.eye;
        const Vec3 across = Cross(heading, Normalized(ray));
        // A flat band shows its edges where it passes the camera, or points at it: there it fades, and the puffs
        // that go with it give the smoke its body. A stretch that passes close by between its ends fades at both.
        if (!view.orthographic)
            tint.a *= NearFade(width, std::min({Length(ray), DistanceToSegment(view.eye, previous.position, position),
                                                DistanceToSegment(view.eye, position, next.position)}));
        // Before it is normalized, the length of `across` is the sine of the angle between band
        // and line of sight. At 0.35 the band keeps 0.65 of its alpha.
        tint.a *= Lerp(0.3f, 1, InverseLerp(0.1f, 0.6f, Length(across)));
        const Vec3 side = Normalized(across) * (drawnWidth / 2);
        const float glow = look.shading == Shading::Additive ? 1 : 0;
        const Rung rung{position - side, position + side,
                        list.Shade(InLight(view, look, tint, glow), glow, look.fog ? position : view.eye)};
        // The first pair has nothing to join. Corners go round the quad, as the index pattern for
        // every four corners expects.
        if (i > 0) {
            list.AddCorner(last.left, {0, 0.5f}, last.color);
            list.AddCorner(rung.left, {0, 0.5f}, rung.color);
            list.AddCorner(rung.right, {1, 0.5f}, rung.color);
            list.AddCorner(last.right, {1, 0.5f}, last.color);
        }
        last = rung;
    }
}

void Trail::Describe(Type<Trail>& type) {
    type.Base<Renderer>().Field<&Trail::time>().Field<&Trail::startWidth>().Field<&Trail::endWidth>();
    type.Field<&Trail::spacing>().Field<&Trail::colorOverLife>().Field<&Trail::emitting>();
    type.Operation("Clear", &Trail::Clear);
}
TALVORAN_COMPONENT(Trail);

}  // namespace talvoran
