#pragma once

// Private to the physics module: it brings in Bullet.

#include <LinearMath/btTransform.h>

#include <functional>
#include <memory>
#include <optional>

#include "engine/math/Math.h"

namespace talvoran {
class HeightField;
class Mesh;
}  // namespace talvoran

namespace talvoran::geometry {

inline btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
inline Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }

struct Aabb {
    btVector3 min{0, 0, 0};
    btVector3 max{0, 0, 0};

    bool Overlaps(const Aabb& other) const {
        return min.x() <= other.max.x() && max.x() >= other.min.x() && min.z() <= other.max.z() &&
               max.z() >= other.min.z() && min.y() <= other.max.y() && max.y() >= other.min.y();
    }
};

struct Hit {
    btVector3 point;
    btVector3 normal;    ///< out of the shape that was hit
    float distance = 0;  ///< metres travelled, for casts
};

/// A shell of triangles in its own, unscaled space.
class Surface {
public:
    using TriangleVisitor = std::function<void(const btVector3* corners)>;
    using TriangleTest = std::function<bool(const btVector3* corners)>;

    virtual ~Surface() = default;
    virtual Aabb Bounds() const = 0;
    virtual void ForTriangles(const Aabb& region, const TriangleVisitor& visit) const = 0;
    /// Visits at least the first triangle that the line crosses. `visit` tells whether it has crossed one.
    virtual void AlongLine(const btVector3& from, const btVector3& to, const TriangleTest& visit) const = 0;
    /// For ground, which is solid all the way down: the point of the surface above a buried point.
    virtual std::optional<btVector3> Above(const btVector3&) const { return std::nullopt; }
};

std::shared_ptr<const Surface> MakeMeshSurface(const Mesh& mesh);
/// The field fills 0..1 on every axis, and is repeated as its mirror image `mirrors` times beyond each edge.
std::shared_ptr<const Surface> MakeGroundSurface(std::shared_ptr<const HeightField> field, int mirrors);

/// A shape in the world. Without a surface it is a box grown by a radius, which also makes spheres (a box of no
/// size) and capsules (a box with length only).
struct Shape {
    btTransform pose = btTransform::getIdentity();
    btVector3 halfSize{0, 0, 0};
    float radius = 0;
    const Surface* surface = nullptr;
    btVector3 scale{1, 1, 1};  ///< of the surface

    Aabb Bounds() const;
};

Shape Capsule(const btVector3& end1, const btVector3& end2, float radius);

/// Where `a` touches `b`. Two surfaces never touch.
std::optional<Hit> Touch(const Shape& a, const Shape& b);

/// `direction` has length 1. A ray that starts inside a box, sphere or capsule does not hit it.
std::optional<Hit> Raycast(const btVector3& origin, const btVector3& direction, float length, const Shape& target);

/// Moves a box, sphere or capsule until it meets the target. One that touches it already hits at distance 0.
std::optional<Hit> Sweep(const Shape& moving, const btVector3& direction, float length, const Shape& target);

/// The stretch of a ray that lies in a box, as distances along it.
struct Stretch {
    float enter, leave;
};
std::optional<Stretch> Clip(const btVector3& origin, const btVector3& direction, float length, const Aabb& box);

}  // namespace talvoran::geometry
