/*
 * Moves a body by its velocity and spin, one fixed step at a time. `LandOn` stops it and sets
 * `resting`, which spares it gravity in the next `Move` only, so the support must be reported
 * again after each step or the body falls.
 */
#include "engine/physics/Body.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Type.h"

namespace talvoran {

void Body::Describe(Type<Body>& type) {
    type.Order(PhysicsWorld::componentOrder)
        .Field<&Body::isKinematic>()
        .Field<&Body::useGravity>()
        .Field<&Body::freezeRotation>()
        .Field<&Body::velocity>()
        .Field<&Body::angularVelocity>()
        .Field<&Body::maxSpin>();
}
TALVORAN_COMPONENT(Body);

void Body::Push(Vec3 change, Space space) {
    if (!isKinematic) velocity += space == Space::Self ? Owner().Rotation() * change : change;
}

void Body::Spin(Vec3 change, Space space) {
    if (!isKinematic) angularVelocity += space == Space::Self ? Owner().Rotation() * change : change;
}

void Body::Enabled() { PhysicsWorld::Current().Add(*this); }

void Body::Disabled() {
    resting = false;
    PhysicsWorld::Current().Remove(*this);
}

void Body::Move() {
    const bool supported = std::exchange(resting, false);
    if (isKinematic) return;
    if (useGravity && !supported) velocity += Physics::Gravity * Time::StepLength;
    if (velocity != Vec3()) Owner().Translate(velocity * Time::StepLength, Space::World);

    // Caps the spin's length at `maxSpin` and keeps its axis.
    angularVelocity = freezeRotation ? Vec3() : MoveTowards(Vec3(), angularVelocity, maxSpin);
    if (const float spin = Length(angularVelocity); spin > 0) {
        Owner().Rotate(AngleAxis(spin * RadToDeg * Time::StepLength, angularVelocity / spin), Space::World);
    }
}

void Body::LandOn(Vec3 normal) {
    if (isKinematic || !useGravity) return;
    // A body already at rest has no heading, so gravity's direction stands in: a floor holds it,
    // while a wall or ceiling does not.
    if (Dot(velocity == Vec3() ? Physics::Gravity : velocity, normal) >= 0) return;
    velocity = angularVelocity = Vec3();
    resting = true;
}

}  // namespace talvoran
