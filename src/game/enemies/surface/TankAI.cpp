/*
 * Aims a tank's gun ahead of its target and shuts the tank down when it dies. OnStart prepares the
 * target before Reactivate starts the gun check.
 */
#include "game/enemies/surface/TankAI.h"

#include "engine/scene/Type.h"
#include "game/enemies/paths/PathFollower.h"
#include "game/flight/MoverController.h"

namespace talvoran {

namespace {

constexpr float BulletSpeed = 900;  ///< m/s
constexpr int ShotsPerLead = 10;
constexpr float WreckTime = 60;  ///< seconds

}  // namespace

void TankAI::Describe(Type<TankAI>& type) {
    type.Base<EnemyAI>()
        .Field<&TankAI::attackTarget>()
        .Field<&TankAI::holdFire>()
        .Operation("HoldFire", &TankAI::HoldFire)
        .Operation("StopAI", &TankAI::StopAI);
}
TALVORAN_COMPONENT(TankAI);

void TankAI::OnStart() {
    Prepare(attackTarget ? "DefendTarget" : "enemyAimTgt");
    Reactivate();
}

void TankAI::Reactivate() {
    if (!holdFire) StartGunCheck();
}

void TankAI::Step() {
    if (pathF && IsDead()) pathF->SetEnabled(false);
    CopyPathVelocity();
}

Vec3 TankAI::AimPoint(int pass) {
    // The lead is renewed on passes 0, 10, 20 and so on, and reused in between, while the target's
    // position is read each time. At 1800 metres and a throttle of 100 it is 1800 * 100 / 900 *
    // 0.5 = 100 metres.
    if (pass % ShotsPerLead == 0)
        lead = Distance(Owner().Position(), target->Position()) * MoverController::Instance()->throttle / BulletSpeed *
               0.5f;
    return target->Position() + target->Forward() * lead;
}

void TankAI::StopAI() {
    if (pathF) pathF->SetEnabled(false);
    StopBurst();
    StopAllRoutines();
    Owner().Destroy(WreckTime);
}

}  // namespace talvoran
