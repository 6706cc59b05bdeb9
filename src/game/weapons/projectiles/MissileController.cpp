/*
 * Runs one flight of a pooled missile, from launch to its return to the pool. The pool's Starter
 * lends a trail and resets the flight state, then calls the shorter virtual Starter, so the
 * enemies' override runs as well. Each update moves, sweeps, accelerates and turns, in that order.
 * A hit and the expiry of LifeControl both end in the virtual Disable, which picks the buffer that
 * takes the missile back.
 */
#include "game/weapons/projectiles/MissileController.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Type.h"
#include "game/enemies/DamageReceiver.h"
#include "game/weapons/targeting/MissileDetection.h"

namespace talvoran {

namespace {

// Metres.
constexpr float SweepRadius = 0.2f;
constexpr float BlastLead = 50;  ///< a hit on the player shows this far ahead, where it can be seen

}  // namespace

void MissileController::Describe(Type<MissileController>& type) {
    type.Field<&MissileController::onBoost>()
        .Field<&MissileController::maxSpeed>()
        .Min(0)
        .Field<&MissileController::velocityAdd>()
        .Min(0)
        .Field<&MissileController::lifetime>()
        .Min(0)
        .Field<&MissileController::minAimDistance>()
        .Min(0)
        .Field<&MissileController::damage>()
        .Min(0)
        .Field<&MissileController::blastExplosion>()
        .Field<&MissileController::blastArea>()
        .Min(0)
        .Field<&MissileController::mask>()
        .Field<&MissileController::isFreeFlight>()
        .Field<&MissileController::explosionType>()
        .Field<&MissileController::type>()
        .Field<&MissileController::missile>();
}
TALVORAN_COMPONENT(MissileController);

void MissileController::Starter(Ref<Object> aimedAt, MissileTrail lent, float speed) {
    trail = lent;
    trail.SetParent(Owner(), Axis::Forward);
    trail.Play();
    ShowBody(true);
    // Home sets this flag when it nears a target, so a reused missile must get it back from its
    // setting or it would not home again.
    freeFlight = isFreeFlight;
    Starter(aimedAt, speed);
}

void MissileController::Starter(Ref<Object> aimedAt, float speed) {
    if (!isFreeFlight) target = aimedAt;
    currentSpeed = speed;
    stop = false;
    StartRoutine("LifeControl", LifeControl());
}

Routine MissileController::LifeControl() {
    // With a lifetime of 10, a missile without a target expires after 5 seconds.
    co_await Seconds(target ? lifetime : lifetime * 0.5f);
    Disable();
}

void MissileController::OnUpdate(float deltaTime) {
    if (stop) return;
    const Vec3 from = Owner().Position();
    const float stride = currentSpeed * deltaTime;
    Owner().Translate({0, 0, stride});
    if (const auto hit = Physics::CapsuleCast(from, Owner().Position(), SweepRadius, Owner().Forward(), stride, mask))
        return Hit(*hit);
    Accelerate(deltaTime);
    Home();
}

void MissileController::Accelerate(float deltaTime) {
    // The test comes before the addition, so the speed can pass the limit by part of one step:
    // with a limit of 300, 299.5 plus 50 * 0.02 gives 300.5. A launch faster than the limit keeps
    // its speed.
    if (currentSpeed < maxSpeed) currentSpeed += velocityAdd * deltaTime;
}

void MissileController::Home() {
    if (!target || freeFlight) return;
    // Once this distance is reached the missile stays on its course for the rest of the flight,
    // even if the target moves away again.
    if (SqrLength(target->Position() - Owner().Position()) <= minAimDistance * minAimDistance)
        freeFlight = true;
    else
        Owner().LookAt(target->Position());
}

void MissileController::Hit(const CastHit& hit) {
    // Without this the timer would still run and call Disable a second time.
    StopRoutine("LifeControl");
    stop = true;
    Object& struck = hit.collider->Owner();
    const bool onPlayer = struck.tag == "DestructiveCollider";
    // Only the picture of the blast moves ahead; CheckBlastHit still measures from the missile
    // itself.
    const Vec3 blast = onPlayer ? hit.object->Position() + hit.object->Forward() * BlastLead : Owner().Position();
    if (blastExplosion)
        CheckBlastHit();
    else
        TargetHit(struck);
    // This comes last because it ends in Disable, after which the pool owns the missile.
    Explode(blast);
}

void MissileController::CheckBlastHit() {
    for (const Ref<Collider>& collider : Physics::OverlapSphere(Owner().Position(), blastArea))
        if (collider) TargetHit(collider->Owner());
}

void MissileController::TargetHit(Object& hitObj) {
    if (const auto receiver = hitObj.Get<DamageReceiver>()) receiver->ApplyDamage(damage);
}

void MissileController::Explode(Vec3 position) {
    ShowBody(false);
    ExplosionPool::Instance()->Explode(explosionType, position);
    Disable();
}

void MissileController::Disable() {
    ShowBody(false);
    MissilePool::Instance()->BackToBuffer(*this);
}

void MissileController::ShowBody(bool shown) {
    if (missile) missile->SetActive(shown);
}

TALVORAN_COMPONENT(MissileControllerAI);

void MissileControllerAI::Starter(Ref<Object> aimedAt, float speed) {
    // HuntsPlayer reads the target, so it must be set before the warning is considered. The base
    // leaves it alone for a free-flying missile, which thus keeps its target here and lives its
    // full lifetime.
    target = aimedAt;
    if (HuntsPlayer() && MissileDetection::Instance()) MissileDetection::Instance()->AddMissile(*this);
    MissileController::Starter(aimedAt, speed);
}

void MissileControllerAI::TargetHit(Object& hitObj) { hitObj.SendUpward("ApplyDamage", damage); }

void MissileControllerAI::Disable() {
    // The warning goes first, while the target that HuntsPlayer checks is still this flight's.
    EndWarning();
    MissilePool::Instance()->BackToEnemyBuffer(*this);
}

void MissileControllerAI::OnStop() {
    stop = true;
    EndWarning();
}

void MissileControllerAI::EndWarning() {
    if (HuntsPlayer() && MissileDetection::Instance()) MissileDetection::Instance()->RemoveMissile(*this);
}

}  // namespace talvoran
