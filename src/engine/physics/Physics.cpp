/*
 * Turns rays, lines, capsules and spheres into tests against the colliders of the current
 * PhysicsWorld. Raycast and CapsuleCast hand Cast the exact test for one shape; Cast narrows the
 * colliders down by their bounds, runs the test on the rest and keeps the nearest hit. Linecast is
 * a Raycast between two points, while OverlapSphere goes past Cast and collects whatever Touch
 * confirms.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace talvoran::Physics {
namespace {

using geometry::FromBullet;
using geometry::ToBullet;

/// The nearest hit of something that reaches `extent` around a point moving from `origin`.
template <class Test>
std::optional<CastHit> Cast(Vec3 origin, const btVector3& extent, Vec3 direction, float length, LayerMask mask,
                            Test test) {
    // The length is checked by a negation so that NaN is turned away along with negative values.
    if (!IsFinite(origin) || !IsFinite(direction) || !(length >= 0)) return std::nullopt;
    const btVector3 start = ToBullet(origin), heading = ToBullet(Normalized(direction));
    if (heading.isZero()) return std::nullopt;

    constexpr float longest = 1e6f;  // metres; beyond any world
    // Without the cap, an endless length times a zero component of the heading would be NaN and
    // spoil the reach.
    length = std::min(length, longest);
    geometry::Aabb reach{start - extent, start + extent};
    reach.min.setMin(reach.min + heading * length);
    reach.max.setMax(reach.max + heading * length);

    std::optional<geometry::Hit> nearest;
    Collider* collider = nullptr;
    PhysicsWorld::Current().ForColliders(reach, mask, [&](const ColliderProxy& proxy) {
        // Growing the bounds by the extent lets the moving centre stand for the whole shape.
        if (!geometry::Clip(start, heading, length, {proxy.bounds.min - extent, proxy.bounds.max + extent})) return;
        const auto hit = test(heading, length, proxy.shape);
        if (!hit || (nearest && hit->distance >= nearest->distance)) return;
        nearest = hit;
        // Shortens the cast for the colliders still to come, both in Clip and in the test. Of two
        // hits at the same distance, the one visited first stays.
        length = hit->distance;
        collider = proxy.collider;
    });
    if (!nearest) return std::nullopt;
    const Ref<Body> body = collider->AttachedBody();
    return CastHit{collider,
                   body,
                   body ? body->Owner() : collider->Owner(),
                   FromBullet(nearest->point),
                   FromBullet(nearest->normal),
                   nearest->distance};
}

}  // namespace

std::optional<CastHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask mask) {
    return Cast(origin, {0, 0, 0}, direction, length, mask,
                [&](const btVector3& heading, float reach, const geometry::Shape& target) {
                    return geometry::Raycast(ToBullet(origin), heading, reach, target);
                });
}

std::optional<CastHit> Linecast(Vec3 from, Vec3 to, LayerMask mask) {
    return Raycast(from, to - from, Distance(from, to), mask);
}

std::optional<CastHit> CapsuleCast(Vec3 end1, Vec3 end2, float radius, Vec3 direction, float length, LayerMask mask) {
    const geometry::Shape capsule = geometry::Capsule(ToBullet(end1), ToBullet(end2), radius);
    // Upright ends 2 metres apart with radius 0.5 give (0.5, 1.5, 0.5).
    const btVector3 extent = ToBullet(glm::abs(end2 - end1) / 2.0f + radius);
    return Cast((end1 + end2) / 2.0f, extent, direction, length, mask,
                [&](const btVector3& heading, float reach, const geometry::Shape& target) {
                    return geometry::Sweep(capsule, heading, reach, target);
                });
}

List<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask) {
    const geometry::Shape sphere{.pose = btTransform(btMatrix3x3::getIdentity(), ToBullet(center)), .radius = radius};
    List<Ref<Collider>> found;
    PhysicsWorld::Current().ForColliders(sphere.Bounds(), mask, [&](const ColliderProxy& proxy) {
        if (geometry::Touch(sphere, proxy.shape)) found.push_back(proxy.collider);
    });
    return found;
}

}  // namespace talvoran::Physics
