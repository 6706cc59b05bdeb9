/*
 * Starts a launch loop for a fixed site, provided that a target with the chosen tag is found at
 * the start.
 */
#include "game/enemies/surface/MissileShooterAI.h"

#include "engine/math/Random.h"
#include "engine/scene/Type.h"

namespace talvoran {

void MissileShooterAI::Describe(Type<MissileShooterAI>& type) {
    type.Base<EnemyAI>()
        .Field<&MissileShooterAI::missileInterval>()
        .Min(0)
        .Field<&MissileShooterAI::missileDistance>()
        .Min(0)
        .Field<&MissileShooterAI::targetTag>();
}
TALVORAN_COMPONENT(MissileShooterAI);

void MissileShooterAI::Started() {
    EnemyAI::OnStart();
    SearchTarget(targetTag);
    if (target) StartRoutine(ShootMissile());
}

Routine MissileShooterAI::ShootMissile() {
    // The random delay keeps sites that start together from firing in unison. With an interval of
    // 10, the first attempt comes after 10 to 20 seconds.
    co_await Seconds(Random::Range(0.f, missileInterval));
    while (!IsDead()) {
        co_await Seconds(missileInterval);
        LaunchMissileWithin(missileDistance, *machinegun);
    }
}

}  // namespace talvoran
