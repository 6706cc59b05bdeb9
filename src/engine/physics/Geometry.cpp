/*
 * Finds where, and after how many metres, rays and boxes with rounded edges meet other shapes.
 * Sweep recasts the question in the target's axes with the moving centre as origin, lets
 * SweepSolid or SweepSurface cut the target down to convex pieces for Advance, and turns the
 * answer back to world space. Touch is a Sweep of no length. Raycast uses Clip for sharp boxes, a
 * triangle test for surfaces and the Sweep of a point for rounded shapes. Directions must have
 * length 1, or be zero with a length of zero, because distances along them are taken as metres.
 */
#include "engine/physics/Geometry.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <cmath>

namespace talvoran::geometry {
namespace {

constexpr float touchingGap = 0.002f;  ///< metres; about what a float resolves at the edge of a map
constexpr int mostAdvances = 32;

const btVector3 zero(0, 0, 0);
const btVector3 one(1, 1, 1);

btVector3 UnitOr(const btVector3& vector, const btVector3& fallback) {
    return vector.length2() > 1e-12f ? vector.normalized() : fallback;
}

Aabb Transformed(const Aabb& box, const btTransform& pose) {
    Aabb result;
    btTransformAabb(box.min, box.max, 0, pose, result.min, result.max);
    return result;
}

Aabb Scaled(const Aabb& box, const btVector3& scale) {
    Aabb result{box.min * scale, box.min * scale};
    result.min.setMin(box.max * scale);
    result.max.setMax(box.max * scale);
    return result;
}

// The dimensions are set after the margin because setMargin itself adjusts them to make up for the
// old margin. Setting them directly also allows a half size of zero, the core of a sphere.
btBoxShape Core(const btVector3& halfSize) {
    btBoxShape box(one);
    box.setMargin(0);
    box.setImplicitShapeDimensions(halfSize);
    return box;
}

/// One convex piece of a target, around the origin of the space in which it is tested.
struct Piece {
    const btConvexShape& core;
    btVector3 centre;
    float radius;
    btVector3 outward;  ///< the normal to report when the cores cut into each other
};

/// Advances `moving` by steps that can never carry it past the piece.
std::optional<Hit> Advance(Shape moving, const btVector3& direction, float length, const Piece& piece) {
    const btBoxShape core = Core(moving.halfSize);
    const btVector3 start = moving.pose.getOrigin();
    const btTransform piecePose(btMatrix3x3::getIdentity(), piece.centre);
    Hit hit{start, piece.outward, 0};
    for (int advance = 0; advance < mostAdvances; ++advance) {
        moving.pose.setOrigin(start + direction * hit.distance);
        btVoronoiSimplexSolver simplex;
        btGjkPairDetector detector(&core, &piece.core, &simplex, nullptr);
        detector.setIgnoreMargin(true);
        btGjkPairDetector::ClosestPointInput input;
        input.m_transformA = moving.pose;
        input.m_transformB = piecePose;
        btPointCollector nearest;
        detector.getClosestPoints(input, nearest, nullptr);
        // GJK gives no usable normal once the cores meet. After the first round, hit still holds
        // the normal and point of the round before, next to the distance already advanced.
        if (!nearest.m_hasResult || nearest.m_distance <= touchingGap) return hit;
        hit.normal = nearest.m_normalOnBInWorld;
        hit.point = nearest.m_pointInWorld + hit.normal * std::min(piece.radius, nearest.m_distance);

        const float gap = nearest.m_distance - piece.radius - moving.radius;
        if (gap <= touchingGap) return hit;
        const float closing = -direction.dot(hit.normal);
        // At least the gap has to be covered along the normal before the shapes can touch. A gap
        // of 2 and a closing rate of 0.5 make a step of 4 metres, or a miss if fewer are left.
        // Moving away or standing still makes the right side zero or less, so the division below
        // never meets a rate of zero.
        if (gap > closing * (length - hit.distance)) return std::nullopt;
        hit.distance += gap / closing;
    }
    return std::nullopt;
}

/// The normal of the face of a box that is nearest to a point in it.
btVector3 NearestFace(const btVector3& point, const btVector3& halfSize) {
    // The smallest distance to a face wins: in half size (1, 2, 3) the point (-0.9, 0, 0) leaves
    // 0.1, 2 and 3, which gives the normal (-1, 0, 0). Outside the box the differences turn
    // negative, and the axis that overshoots most is chosen.
    const int axis = (halfSize - point.absolute()).minAxis();
    btVector3 normal = zero;
    normal[axis] = point[axis] < 0 ? -1 : 1;
    return normal;
}

/// `moving` is centred on the origin, and `offset` is where that lies in the target's space.
std::optional<Hit> SweepSolid(const Shape& moving, const btVector3& direction, float length, const Shape& target,
                              const btVector3& offset, const Aabb& reach) {
    // Only the part within reach can be met. Cutting the rest away keeps the test exact against a box as wide as the
    // sea.
    const btVector3 slack = one * (target.radius + 1);
    Aabb part{-target.halfSize - offset, target.halfSize - offset};
    part.min.setMax(reach.min - slack);
    part.max.setMin(reach.max + slack);
    const btVector3 halfSize = (part.max - part.min) / 2;
    if (halfSize[halfSize.minAxis()] < 0) return std::nullopt;
    // The fallback normal comes from the whole box, since the faces made by cutting do not exist
    // on the target.
    return Advance(moving, direction, length,
                   {Core(halfSize), part.min + halfSize, target.radius, NearestFace(offset, target.halfSize)});
}

std::optional<Hit> SweepSurface(const Shape& moving, const btVector3& direction, float length, const Shape& target,
                                const btVector3& offset, const Aabb& reach) {
    // Surfaces work with unscaled points, so the offset is divided by the scale going in and the
    // answer multiplied coming out. A centre under the ground is a hit at once, whatever triangles
    // are near.
    if (const auto top = target.surface->Above(offset / target.scale)) {
        return Hit{*top * target.scale - offset, btVector3(0, 1, 0), 0};
    }
    std::optional<Hit> first;
    const Aabb region = Scaled({reach.min + offset, reach.max + offset}, one / target.scale);
    target.surface->ForTriangles(region, [&](const btVector3* corners) {
        if (first && first->distance == 0) return;
        const btVector3 a = corners[0] * target.scale - offset, b = corners[1] * target.scale - offset,
                        c = corners[2] * target.scale - offset;
        const btTriangleShape triangle(a, b, c);
        const btVector3 normal = UnitOr((b - a).cross(c - a), btVector3(0, 1, 0));
        // The moving centre is the origin, so a positive dot product means that the normal points
        // away from it. Turning it makes both sides of a triangle solid, whichever way its corners
        // run.
        const Piece piece{triangle, zero, 0, normal.dot(a) > 0 ? -normal : normal};
        if (const auto hit = Advance(moving, direction, first ? first->distance : length, piece)) first = hit;
    });
    return first;
}

struct FirstTriangle : btTriangleRaycastCallback {
    using btTriangleRaycastCallback::btTriangleRaycastCallback;

    btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
        normal = hitNormal;
        return fraction;
    }

    std::optional<btVector3> normal;
};

}  // namespace

Aabb Shape::Bounds() const {
    if (surface) return Transformed(Scaled(surface->Bounds(), scale), pose);
    Aabb bounds;
    btTransformAabb(halfSize, 0, pose, bounds.min, bounds.max);
    return {bounds.min - one * radius, bounds.max + one * radius};
}

Shape Capsule(const btVector3& end1, const btVector3& end2, float radius) {
    const btVector3 along(0, 0, 1);
    return {.pose = btTransform(shortestArcQuat(along, UnitOr(end2 - end1, along)), (end1 + end2) / 2),
            .halfSize = along * end1.distance(end2) / 2,
            .radius = radius};
}

std::optional<Hit> Sweep(const Shape& moving, const btVector3& direction, float length, const Shape& target) {
    // Work along the target's axes but around the moving shape, where floats are finest.
    const btMatrix3x3 toTarget = target.pose.getBasis().transpose();
    const btVector3 offset = target.pose.invXform(moving.pose.getOrigin());
    const btVector3 heading = toTarget * direction;
    Shape local = moving;
    local.pose = btTransform(toTarget * moving.pose.getBasis(), zero);
    Aabb reach = local.Bounds();
    reach.min.setMin(reach.min + heading * length);
    reach.max.setMax(reach.max + heading * length);

    auto hit = (target.surface ? SweepSurface : SweepSolid)(local, heading, length, target, offset, reach);
    if (hit) {
        hit->point = moving.pose.getOrigin() + target.pose.getBasis() * hit->point;
        hit->normal = target.pose.getBasis() * hit->normal;
    }
    return hit;
}

std::optional<Hit> Touch(const Shape& a, const Shape& b) {
    if (a.surface && b.surface) return std::nullopt;
    const auto extent = [](const Shape& shape) { return shape.halfSize.length() + shape.radius; };
    // The larger shape becomes the target, because SweepSolid can trim a target but not the moving
    // shape. A surface has to be the target. Callers get the normal out of b either way, hence the
    // change of sign below.
    if (b.surface || (!a.surface && extent(a) <= extent(b))) return Sweep(a, zero, 0, b);
    auto hit = Sweep(b, zero, 0, a);
    if (hit) hit->normal = -hit->normal;
    return hit;
}

std::optional<Stretch> Clip(const btVector3& origin, const btVector3& direction, float length, const Aabb& box) {
    Stretch stretch{0, length};
    for (int axis = 0; axis < 3; ++axis) {
        const float low = box.min[axis] - origin[axis], high = box.max[axis] - origin[axis];
        // A parallel ray is between the two faces all along or never. Dividing by zero would also
        // give NaN for a ray that lies in a face.
        if (direction[axis] == 0) {
            if (low > 0 || high < 0) return std::nullopt;
            continue;
        }
        stretch.enter = std::max(stretch.enter, std::min(low / direction[axis], high / direction[axis]));
        stretch.leave = std::min(stretch.leave, std::max(low / direction[axis], high / direction[axis]));
        if (stretch.enter > stretch.leave) return std::nullopt;
    }
    return stretch;
}

std::optional<Hit> Raycast(const btVector3& origin, const btVector3& direction, float length, const Shape& target) {
    const btMatrix3x3& basis = target.pose.getBasis();
    const btVector3 start = target.pose.invXform(origin);
    const btVector3 heading = direction * basis;
    const auto hitAt = [&](float distance, const btVector3& normal) {
        return Hit{origin + direction * distance, normal, distance};
    };

    if (!target.surface && target.radius == 0) {
        const auto inside = Clip(start, heading, length, {-target.halfSize, target.halfSize});
        if (!inside || inside->enter == 0) return std::nullopt;
        return hitAt(inside->enter, basis * NearestFace(start + heading * inside->enter, target.halfSize));
    }

    // Rays may be endless, so only the stretch near the target is followed.
    const btVector3 outer = target.halfSize + one * target.radius;
    const Aabb bounds = target.surface ? Scaled(target.surface->Bounds(), target.scale) : Aabb{-outer, outer};
    const auto near = Clip(start, heading, length, {bounds.min - one, bounds.max + one});
    if (!near) return std::nullopt;
    const float span = near->leave - near->enter;

    if (target.surface) {
        const btVector3 from = start + heading * near->enter, to = start + heading * near->leave;
        FirstTriangle first(from, to);
        target.surface->AlongLine(from / target.scale, to / target.scale, [&](const btVector3* corners) {
            btVector3 scaled[] = {corners[0] * target.scale, corners[1] * target.scale, corners[2] * target.scale};
            first.processTriangle(scaled, 0, 0);
            return first.normal.has_value();
        });
        if (!first.normal) return std::nullopt;
        return hitAt(near->enter + first.m_hitFraction * span, basis * *first.normal);
    }
    const Shape point{.pose = btTransform(basis, origin + direction * near->enter)};
    const auto hit = Sweep(point, direction, span, target);
    // The stretch starts a metre outside the bounds unless the ray itself starts nearer, so a hit
    // at 0 means that the ray began in the shape or touching it.
    if (!hit || hit->distance == 0) return std::nullopt;
    return hitAt(near->enter + hit->distance, hit->normal);
}

}  // namespace talvoran::geometry
