/*
 * The bombs are loaded at the start and wait as payload. A routine then watches the distance to
 * the target and starts the run, which can also be started from outside through `StartBombing`;
 * either way `bombing` stays set afterwards, so there is no second run. Each bomb, once released,
 * handles its own contacts and decides what takes the damage.
 */
#include "game/enemies/air/BomberAI.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Type.h"
#include "engine/system/Log.h"
#include "game/core/Seam.h"
#include "game/enemies/ObjectDropper.h"
#include "game/enemies/deaths/CarrierController.h"
#include "game/flight/FlightDisplay.h"
#include "game/flight/MissionInFlight.h"
#include "game/weapons/RandomVector.h"
#include "game/weapons/pools/ExplosionPool.h"

namespace talvoran {

void BomberAI::Describe(Type<BomberAI>& type) {
    type.Base<EnemyAI>()
        .Field<&BomberAI::bombPref>()
        .Field<&BomberAI::bombAmmo>()
        .Range(0, 1000)
        .Field<&BomberAI::bombingInterval>()
        .Min(0)
        .Field<&BomberAI::bombSquareDistance>()
        .Field<&BomberAI::bomb>()
        .Field<&BomberAI::setBombRotation>()
        .Field<&BomberAI::checkForBombDistance>()
        .Field<&BomberAI::randomDirection>()
        .Field<&BomberAI::bombDirection>()
        .Field<&BomberAI::bombMinDirection>()
        .Field<&BomberAI::bombMaxDirection>()
        .Field<&BomberAI::defendTargetTag>()
        .Operation("StartBombing", &BomberAI::StartBombing);
}
TALVORAN_COMPONENT(BomberAI);

void BomberAI::OnStart() {
    SearchTarget(defendTargetTag.empty() ? "DefendTarget" : defendTargetTag);
    if (!bomb) return;
    SetupBombs();
    if (checkForBombDistance) StartRoutine(CheckBombDistance());
}

void BomberAI::SetupBombs() {
    bombing = false;
    const Vec3 heading = Owner().Euler();
    // The bombs are pitched to 120 degrees and share the bomber's yaw and roll as they were at
    // loading time.
    const Quat rotation = setBombRotation ? Euler(120, heading.y, heading.z) : Quat();
    bombs = Payload::Load(bombPref, bombAmmo, Owner().Position(), rotation, Owner());
}

Routine BomberAI::CheckBombDistance() {
    while (!target) co_await NextFrame();
    // A run started from outside also sets the flag and so ends this watch.
    while (!bombing) {
        co_await Seconds(0.5f);
        // Squared lengths are compared, so the default of 4500 means about 67 m.
        if (target && SqrLength(target->Position() - Owner().Position()) < bombSquareDistance) StartBombing();
    }
}

void BomberAI::StartBombing() {
    if (!bomb || bombing) return;
    // Set before the routine starts, so that another call cannot start a second run over the same
    // bombs.
    bombing = true;
    StartRoutine(Bombing());
}

Routine BomberAI::Bombing() {
    for (const Ref<Object>& next : bombs) {
        // Tested before each bomb, so a bomber shot down during its run releases no more.
        if (IsDead()) break;
        Payload::Release(*next,
                         (randomDirection ? RandomBetween(bombMinDirection, bombMaxDirection) : bombDirection) * velo);
        co_await Seconds(bombingInterval);
    }
}

void EnemieBomb::Describe(Type<EnemieBomb>& type) {
    type.Field<&EnemieBomb::targetTag>()
        .Field<&EnemieBomb::useFlash>()
        .Field<&EnemieBomb::damage>()
        .Min(0)
        .Field<&EnemieBomb::fire>();
}
TALVORAN_COMPONENT(EnemieBomb);

void EnemieBomb::Collided(const Contact& contact) {
    // Later contacts are ignored, so one bomb deals its damage once.
    if (exploded) return;
    Log::Info(contact.object->name);
    if (contact.object->tag != targetTag) return;
    exploded = true;
    // A friend that the player defends takes the bomb, and otherwise a carrier does.
    const bool friendHit = defended && Seam<MissionInFlight>::Get().DamageDefendTarget(*defended, damage);
    // The carrier is looked up only when the mission did not accept the hit, so the damage is not
    // counted twice.
    if (const Ref<CarrierController> carrier = defended && !friendHit ? defended->Get<CarrierController>() : nullptr)
        carrier->DamageReceived(float(damage));
    if (useFlash) Seam<FlightDisplay>::Get().FlashLight();
    ExplosionPool::Instance()->Explode(ExplosionPool::ExplosionType::huge, Owner().Position());
    if (fire) Instantiate(fire, Owner().Position(), Quat());
    Owner().Destroy();
}

}  // namespace talvoran
