/*
 * Carries a salvo forward and releases it after a delay. The base launch sets up the trail and
 * lifetime, while CarryFurther waits beside it, then launches the small missiles through the pool
 * and hands the carrier back.
 */
#include "game/weapons/projectiles/MultiMissileController.h"

#include "engine/scene/Type.h"
#include "game/weapons/AirplaneCombat.h"
#include "game/weapons/RandomVector.h"
#include "game/weapons/targeting/LockOn.h"

namespace talvoran {

void MultiMissileController::Describe(Type<MultiMissileController>& type) {
    type.Base<MissileController>()
        .Field<&MultiMissileController::amount>()
        .Range(0, 64)
        .Field<&MultiMissileController::dispatchTime>()
        .Min(0);
}
TALVORAN_COMPONENT(MultiMissileController);

void MultiMissileController::Starter(Ref<Object> aimedAt, MissileTrail lent, float speed) {
    MissileController::Starter(aimedAt, lent, speed);
    StartRoutine(CarryFurther());
}

// Replaces the base update without its sweep or homing, so the carrier neither strikes anything
// nor turns.
void MultiMissileController::OnUpdate(float deltaTime) {
    if (stop) return;
    Accelerate(deltaTime);
    Owner().Translate({0, 0, currentSpeed * deltaTime});
}

Routine MultiMissileController::CarryFurther() {
    constexpr float Scatter = 5;  // metres

    co_await Seconds(dispatchTime);
    stop = true;
    const List<Ref<Object>> locked = LockOn::Targets();
    const bool usingBoost = AirplaneCombat::Instance()->CurrentMissile().usingBoost;
    const Vec3 centre = Owner().Position();
    for (int i = 0; i < amount; ++i) {
        Owner().Translate(RandomBetween(Vec3(-Scatter), Vec3(Scatter)));
        // Targets are dealt in turn: five missiles over two locked targets get 0, 1, 0, 1, 0. With
        // none locked, each launches without a target.
        const Ref<Object> share = locked.empty() ? nullptr : locked[i % locked.Count()];
        MissilePool::Instance()->PlayerLaunch(MissilePool::Type::SIMPLE, Owner(), share, currentSpeed, usingBoost);
        // Returning to the centre keeps the random offsets from adding up.
        Owner().SetPosition(centre);
    }
    Disable();
}

}  // namespace talvoran
