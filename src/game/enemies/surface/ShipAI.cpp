#include "game/enemies/surface/ShipAI.h"

#include "engine/math/Random.h"
#include "engine/scene/Type.h"

namespace talvoran {

void ShipAI::Describe(Type<ShipAI>& type) {
    type.Base<EnemyAI>()
        .Field("body", &ShipAI::body)
        .Field("missileLauncher", &ShipAI::missileLauncher)
        .Field("missileInterval", &ShipAI::missileInterval)
        .Min(0)
        .Field("missileDistance", &ShipAI::missileDistance)
        .Min(0)
        .Field("attackTarget", &ShipAI::attackTarget)
        .Field("ignoreAttack", &ShipAI::ignoreAttack);
}
TALVORAN_COMPONENT(ShipAI);

void ShipAI::OnStart() {
    Prepare(attackTarget ? "DefendTarget" : "Player");
    Reactivate();
}

void ShipAI::Reactivate() {
    if (ignoreAttack) return;
    StartGunCheck();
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
    while (target && !IsDead()) {
        co_await Seconds(missileInterval);
        LaunchMissileWithin(missileDistance, *missileLauncher);
    }
}

}  // namespace talvoran
