/*
 * Shows or hides a vehicle by its distance from the target once a second, and turns it into a
 * physical wreck when it is destroyed. OnStart must run first, since it finds the damage receiver
 * that Frame uses.
 */
#include "game/enemies/surface/VehicleAI.h"

#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Type.h"
#include "game/enemies/DamageReceiver.h"
#include "game/enemies/paths/PathFollower.h"
#include "game/weapons/RandomVector.h"

namespace talvoran {

void VehicleAI::Describe(Type<VehicleAI>& type) {
    type.Base<EnemyAI>()
        .Field<&VehicleAI::render>()
        .Field<&VehicleAI::distance>()
        .Min(0)
        .Field<&VehicleAI::randomForce>()
        .Field<&VehicleAI::randomRotation>();
}
TALVORAN_COMPONENT(VehicleAI);

void VehicleAI::OnStart() {
    SearchTarget();
    damageReceiver = Get<DamageReceiver>();
    StartRoutine("CheckDistance", CheckDistance());
}

void VehicleAI::Frame() {
    if (Input::Pressed(Key::Y)) damageReceiver->ApplyDamage(DeveloperDamage);
}

Routine VehicleAI::CheckDistance() {
    // The loop has no end of its own; Destroyed stops it by name, which leaves the wreck's
    // visibility as it last was.
    while (true) {
        co_await Seconds(1);
        if (target && render) render->SetEnabled(IsTargetWithin(distance));
    }
}

void VehicleAI::Destroyed() {
    constexpr float WreckTime = 10;  // seconds

    // A follower still running would keep setting the position against the physics.
    if (const auto pathF = Get<PathFollower>()) pathF->SetEnabled(false);
    Body& body = *Get<Body>();
    body.useGravity = true;
    // A kinematic body ignores forces, so this has to come before the push and the spin.
    body.isKinematic = false;
    body.Push(RandomBetween(-randomForce, randomForce));
    body.Spin(RandomBetween(-randomRotation, randomRotation));
    StopRoutine("CheckDistance");
    Owner().Destroy(WreckTime);
}

}  // namespace talvoran
