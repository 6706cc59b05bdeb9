/*
 * Plays out the death of an object over time, in one of two ways. The base class hides the model
 * and throws prepared pieces, which explode in turn before the object goes; ShipSink keeps the
 * model and waits for its clip. In both, Die stores the speed and starts the virtual WaitAndDie,
 * so a new kind of death can replace either half.
 */
#include "game/enemies/deaths/CustomDeath.h"

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Type.h"
#include "game/core/Seam.h"
#include "game/flight/FlightDisplay.h"

namespace talvoran {

void Debris::Describe(Type<Debris>& type) {
    type.Field<&Debris::piece>()
        .Field<&Debris::staticExplosion>()
        .Field<&Debris::explosionType>()
        .Field<&Debris::torque>()
        .Field<&Debris::torqueRot>()
        .Field<&Debris::force>()
        .Field<&Debris::forceDir>();
}

void CustomDeath::Describe(Type<CustomDeath>& type) {
    type.Field<&CustomDeath::baseMesh>()
        .Field<&CustomDeath::pieces>()
        .Field<&CustomDeath::explosionType>()
        .Field<&CustomDeath::useFlash>()
        .Field<&CustomDeath::destroyTime>();
}
TALVORAN_COMPONENT(CustomDeath);

void CustomDeath::Created() {
    // The pieces are part of the object from the start, so they stay hidden until the death shows
    // them.
    for (const Debris& debris : pieces) debris.piece->SetActive(false);
}

void CustomDeath::Die(float targetSpeed) {
    speed = targetSpeed;
    if (baseMesh) baseMesh->SetActive(false);
    if (const auto collider = Get<Collider>()) collider->SetEnabled(false);
    StartRoutine("WaitAndDie", WaitAndDie());
}

Routine CustomDeath::WaitAndDie() {
    ExplosionPool::Instance()->Explode(explosionType, Owner().Position());
    for (const Debris& debris : pieces) {
        debris.piece->SetActive(true);
        // Static pieces need no Body, so they must be skipped before the lookup below.
        if (debris.staticExplosion) continue;
        Body& body = *debris.piece->Get<Body>();
        body.Spin(debris.torqueRot * Random::Range(-debris.torque, debris.torque), Space::Self);
        // The target's speed is added so that the pieces keep flying on: a force of 20 at a speed
        // of 100 gives a push of 120 along forceDir.
        body.Push(debris.forceDir * (debris.force + speed), Space::Self);
    }
    if (useFlash) Seam<FlightDisplay>::Get().FlashLight();
    // Leaving here keeps the object and its pieces in the scene.
    if (destroyTime <= 0) co_return;

    co_await Seconds(destroyTime);
    // With a destroyTime of 5 and three pieces, the explosions come at 5, 6 and 7 seconds and the
    // object goes at 8.
    for (const Debris& debris : pieces) {
        ExplosionPool::Instance()->Explode(debris.explosionType, debris.piece->Position());
        debris.piece->Destroy();
        co_await Seconds(1);
    }
    Owner().Destroy();
}

void ShipSink::Describe(Type<ShipSink>& type) { type.Base<CustomDeath>().Field<&ShipSink::animName>(); }
TALVORAN_COMPONENT(ShipSink);

void ShipSink::Die(float targetSpeed) {
    speed = targetSpeed;
    // Here baseMesh is required, and must carry an Animator that knows animName.
    baseMesh->Get<Animator>()->Play(animName);
    StartRoutine("WaitAndDie", WaitAndDie());
}

Routine ShipSink::WaitAndDie() {
    ExplosionPool::Instance()->Explode(explosionType, Owner().Position());
    co_await Seconds(baseMesh->Get<Animator>()->Length(animName));
    // The ship must have a parent, since the parent is what gets removed.
    Owner().Parent()->Destroy();
}

}  // namespace talvoran
