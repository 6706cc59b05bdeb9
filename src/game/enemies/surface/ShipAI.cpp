/*
 * Sets up a warship's target and runs its guns and its missile loop side by side while it drifts.
 * OnStart prepares the target first, then uses Reactivate, which can also start the firing again
 * later.
 */
#include "game/enemies/surface/ShipAI.h"

#include "engine/math/Random.h"
#include "engine/scene/Type.h"

namespace talvoran {

void ShipAI::Describe(Type<ShipAI>& type) {
    type.Base<EnemyAI>()
        .Field<&ShipAI::body>()
        .Field<&ShipAI::missileLauncher>()
        .Field<&ShipAI::missileInterval>()
        .Min(0)
        .Field<&ShipAI::missileDistance>()
        .Min(0)
        .Field<&ShipAI::attackTarget>()
        .Field<&ShipAI::ignoreAttack>();
}
TALVORAN_COMPONENT(ShipAI);

void ShipAI::OnStart() {
    Prepare(attackTarget ? "DefendTarget" : "Player");
    Reactivate();
}

void ShipAI::Reactivate() {
    if (ignoreAttack) return;
    StartGunCheck();
    // Restarted by name, so that a repeated call does not leave two launch loops running.
    RestartRoutine("ShootMissile", ShootMissile());
}

void ShipAI::OnFixedUpdate() {
    constexpr Vec3 Drift{0.01f, 0, 0.01f};  // metres per step
    Owner().Translate(Drift);
}

void ShipAI::TargetLeftRange() {
    if (body) body->SetLocalRotation({});
}

Routine ShipAI::ShootMissile() {
    co_await Seconds(Random::Range(0.f, missileInterval));
    // Losing the target ends the loop for good; only Reactivate starts it again.
    while (target && !IsDead()) {
        co_await Seconds(missileInterval);
        LaunchMissileWithin(missileDistance, *missileLauncher);
    }
}

}  // namespace talvoran
