/*
 * Turns a collider's settings and its object's pose into the world-space shape that physics tests.
 * `Enabled` obtains a proxy from the world, and the proxy's `Follow` refreshes shape and bounds
 * through `ShapeOf` when something has changed. Surfaces of meshes and terrain are built on first
 * need and kept on the collider until `Reshape` drops them.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Mesh.h"
#include "engine/render/landscape/Terrain.h"
#include "engine/scene/Type.h"

namespace talvoran {

using geometry::FromBullet;
using geometry::ToBullet;

void Collider::Describe(Type<Collider>& type) {
    type.Order(PhysicsWorld::componentOrder)
        .Field<&Collider::shape>()
        .Field<&Collider::isTrigger>()
        .Field<&Collider::center>()
        .Field<&Collider::size>()
        .Field<&Collider::radius>()
        .Field<&Collider::height>()
        .Field<&Collider::along>()
        .Field<&Collider::mesh>();
}
TALVORAN_COMPONENT(Collider);

void Collider::Reshape() {
    surface.reset();
    if (proxy) proxy->placed = false;
}

Ref<Body> Collider::AttachedBody() const { return Owner().GetInParent<Body>(); }

Bounds Collider::WorldBounds() const {
    // Worked out afresh from the current pose, so it needs no proxy, but may build the surface.
    const geometry::Aabb box = ColliderProxy::ShapeOf(*this).Bounds();
    return Bounds::Between(FromBullet(box.min), FromBullet(box.max));
}

void Collider::Enabled() {
    if (shape == Shape::Mesh && !mesh) Log::Error("The collider of {} has no mesh", Owner().Path());
    if (shape == Shape::HeightField && !Get<Terrain>()) Log::Error("The collider of {} has no terrain", Owner().Path());
    proxy = &PhysicsWorld::Current().Add(*this);
}

void Collider::Disabled() {
    // Cuts the link on both sides. `Follow` reads through `collider`, so it must not run on this
    // proxy afterwards.
    if (proxy) std::exchange(proxy, nullptr)->collider = nullptr;
}

geometry::Shape ColliderProxy::ShapeOf(const Collider& collider) {
    const Pose& pose = collider.Owner().WorldPose();
    // A mirrored object has negative scale, which must not turn sizes and radii negative.
    const Vec3 scale = glm::abs(pose.scale);
    const Quat turn = pose.rotation;
    geometry::Shape shape{
        .pose = btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(pose.Apply(collider.center)))};

    switch (collider.shape) {
        case Collider::Shape::Box: shape.halfSize = ToBullet(glm::abs(collider.size) * scale / 2.0f); break;
        case Collider::Shape::Sphere: shape.radius = collider.radius * std::max({scale.x, scale.y, scale.z}); break;
        case Collider::Shape::Capsule: {
            const int axis = static_cast<int>(collider.along);
            shape.radius = collider.radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
            // Half the straight part between the round ends: height 2 and radius 0.5, unscaled,
            // give 0.5. A capsule shorter than its own width gets 0, which leaves a sphere.
            shape.halfSize[axis] = std::max(collider.height * scale[axis] / 2 - shape.radius, 0.0f);
            break;
        }
        case Collider::Shape::Mesh:
            if (!collider.surface && collider.mesh && !collider.mesh->Indices().empty()) {
                collider.surface = geometry::MakeMeshSurface(*collider.mesh);
            }
            // Keeps the sign, unlike the other shapes, so that a mirrored mesh stays mirrored.
            shape.scale = ToBullet(pose.scale);
            break;
        case Collider::Shape::HeightField:
            if (const Ref<Terrain> terrain = collider.Get<Terrain>(); terrain && terrain->heights) {
                if (!collider.surface)
                    collider.surface = geometry::MakeGroundSurface(terrain->heights, terrain->surround ? 1 : 0);
                // The terrain's size alone stretches the land; the object's scale affects only the
                // offset by `center`.
                shape.scale = ToBullet(terrain->size);
            }
            break;
    }
    // A surface that is scaled flat has no inverse, and shrinks to a point instead.
    if (shape.scale.x() * shape.scale.y() * shape.scale.z() != 0) shape.surface = collider.surface.get();
    return shape;
}

void ColliderProxy::Follow() {
    const unsigned version = object->PoseVersion();
    // Changed settings such as `radius` do not show up here, which is why `Reshape` has to clear
    // `placed`.
    if (placed && version == poseVersion && layer == object->layer) return;
    placed = moved = true;
    poseVersion = version;
    layer = object->layer;
    shape = ShapeOf(*collider);
    bounds = shape.Bounds();
    // A pose that is not a number touches nothing, and must not upset the sorting.
    if (!IsFinite(FromBullet(bounds.max - bounds.min)))
        bounds = {ToBullet(Vec3(Physics::Endless)), ToBullet(Vec3(-Physics::Endless))};
}

}  // namespace talvoran
