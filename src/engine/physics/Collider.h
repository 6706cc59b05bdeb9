#pragma once

#include <memory>

#include "engine/math/Bounds.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace talvoran {

class Body;
class Mesh;
struct ColliderProxy;
namespace geometry {
class Surface;
}

/// Gives its object a shape that casts find and other colliders touch; it follows the object's pose and scale.
///
/// In each physics step, colliders whose layers meet (`contacts` in layers.yaml) are tested where they stand, however
/// they got there, so something fast needs a shape as long as its stride. When two begin to touch, the components on
/// both objects, and on their bodies' objects, get `Collided`, or `TriggerEntered` if either is a trigger; triggers
/// also send `TriggerExited`, though not when a collider is switched off. Colliders of one object or one body never
/// touch each other, nor do two that are both meshes or height fields.
///
///     Collider: {shape: Capsule, radius: 2, height: 30, isTrigger: true}
class Collider : public Component {
public:
    /// A height field is the land of the `Terrain` on the same object, and is solid underneath.
    enum class Shape { Box, Sphere, Capsule, Mesh, HeightField };
    enum class Along { X, Y, Z };

    Shape shape = Shape::Box;
    bool isTrigger = false;
    Vec3 center;
    Vec3 size{1};         ///< metres, of a box
    float radius = 0.5f;  ///< metres, of a sphere or capsule
    float height = 2;     ///< metres from tip to tip of a capsule
    Along along = Along::Z;
    Asset<Mesh> mesh;  ///< a hollow shell

    /// Call this after changing the shape of a collider that is already in use.
    void Reshape();
    /// The body on its object, or the nearest one above.
    Ref<Body> AttachedBody() const;
    /// The box along the world's axes that holds it.
    Bounds WorldBounds() const;

    static void Describe(Type<Collider>& type);

private:
    friend class PhysicsWorld;
    friend struct ColliderProxy;

    void Enabled() override;
    void Disabled() override;

    ColliderProxy* proxy = nullptr;  ///< while running
    mutable std::shared_ptr<const geometry::Surface> surface;
};

/// The beginning of a touch between two solid colliders, as one of them sees it.
struct Contact {
    Ref<Collider> collider;  ///< the other one
    Ref<Body> body;          ///< the other one's, if it has one
    Ref<Object> object;      ///< that body's object, or else the other collider's
    Vec3 point;
    Vec3 normal;  ///< away from the other one
};

}  // namespace talvoran
