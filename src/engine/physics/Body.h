#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

/// Makes the colliders on and below its object one thing, which hears of all their contacts, and lets it fly: unless
/// it is kinematic, each physics step moves it by its velocity and spin. Nothing ever pushes it back, and writing its
/// pose holds. One that falls by gravity stops when it lands on something solid.
class Body : public Component {
public:
    bool isKinematic = false;  ///< moved only by writing its pose
    bool useGravity = true;
    bool freezeRotation = false;
    Vec3 velocity;         ///< m/s, in world axes
    Vec3 angularVelocity;  ///< radians per second about the world axes
    float maxSpin = 7;     ///< radians per second

    /// Changes the velocity at once. A kinematic body ignores it.
    void Push(Vec3 change, Space space = Space::World);
    /// Changes the angular velocity at once. A kinematic body ignores it.
    void Spin(Vec3 change, Space space = Space::World);

    static void Describe(Type<Body>& type);

private:
    friend class PhysicsWorld;

    void Enabled() override;
    void Disabled() override;
    void Move();
    /// Stops a falling body that is heading into a surface with this normal.
    void LandOn(Vec3 normal);

    bool resting = false;
};

}  // namespace talvoran
