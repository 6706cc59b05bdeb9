/*
 * Takes a target from its first hit to its death. Collisions and outside callers go through one
 * method that lowers the remaining hit points and, on the hit that uses them up, starts the death.
 * This switches off the colliders, tells the brain, picks a way to die and reports the kill. The
 * remaining hit points are the only mark of death, so raising them again would let a target die
 * twice.
 */
#include "game/enemies/DamageReceiver.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Type.h"
#include "engine/system/Time.h"
#include "game/core/Seam.h"
#include "game/enemies/EnemyAI.h"
#include "game/enemies/EnemyInset.h"
#include "game/enemies/EnemyKilledEvent.h"
#include "game/enemies/KillReports.h"
#include "game/enemies/deaths/CustomDeath.h"
#include "game/flight/FlightDisplay.h"
#include "game/flight/MissionInFlight.h"
#include "game/flight/PilotRadio.h"

namespace talvoran {

namespace {

// Equal to the default hitPoints, so one collision with the player kills a target left at that
// default.
constexpr float RammingDamage = 100;
constexpr float FallTime = 5;  ///< seconds

}  // namespace

void DamageReceiver::Describe(Type<DamageReceiver>& type) {
    type.Field<&DamageReceiver::hitPoints>()
        .Min(0)
        .Field<&DamageReceiver::bigSmoke>()
        .Field<&DamageReceiver::explosionType>()
        .Field<&DamageReceiver::fallAndDie>()
        .Field<&DamageReceiver::isMissionTarget>()
        .Field<&DamageReceiver::isBoss>()
        .Field<&DamageReceiver::ignoreLock>()
        .Field<&DamageReceiver::ignoreDeathEvent>()
        .Field<&DamageReceiver::sendQuorelDeathEvent>()
        .Field<&DamageReceiver::fallingRotationAxis>()
        .Field<&DamageReceiver::fallingTorqueRange>()
        .Field<&DamageReceiver::minimapSprite>()
        .Field<&DamageReceiver::ai>()
        .Field<&DamageReceiver::enemyEvent>()
        .Field<&DamageReceiver::onDeath>()
        .Operation("ApplyDamage", &DamageReceiver::ApplyDamage)
        .Operation("Explode", &DamageReceiver::Explode)
        .Operation("DestroyObject", &DamageReceiver::DestroyObject)
        .Operation("CollectScore", &DamageReceiver::CollectScore);
}
TALVORAN_COMPONENT(DamageReceiver);

void DamageReceiver::Created() {
    hitPointsLeft = hitPoints;
    colliders = Owner().GetAllInChildren<Collider>(Include::Inactive);
    // Found this early because a target can be killed in the frame in which it appears.
    customDeath = Get<CustomDeath>();
    if (!ai) ai = Get<EnemyAI>();
}

void DamageReceiver::Started() {
    enemyW = Owner().name.find("EnemyW") != std::string::npos;
    // A target killed before this runs may already be burning, and its smoke has to stay.
    if (bigSmoke && !IsDead()) bigSmoke->SetActive(false);
    aimAssist = Owner().FindChild("AimAssist");
    objRenderer = Owner().GetInChildren<Renderer>();
    if (isMissionTarget && minimapSprite) {
        minimapSprite->layer = LayerNamed("Minimap");
        if (minimapSprite->ChildCount() > 0) minimapSprite->Child(0).layer = minimapSprite->layer;
    }
    if (isBoss) StartRoutine(ShowBossBar());
}

Routine DamageReceiver::ShowBossBar() {
    co_await Seconds(0.5f);
    if (IsDead()) co_return;
    Seam<FlightDisplay>::Get().CreateTgtLifeBar(ai ? ai->enemyName : Owner().name);
    // It may have been hit during the wait: with 25 of 100 points lost, the bar opens at 0.75.
    Seam<FlightDisplay>::Get().DefendTargetHit(normLife());
}

void DamageReceiver::Collided(const Contact& contact) {
    if (contact.object->tag == "Player") ApplyDamage(RammingDamage);
}

void DamageReceiver::ApplyDamage(float damage) {
    if (IsDead()) return;
    // With 100 hit points, hits of 40 leave 60, 20 and then -20, and the third kills. The inset's
    // bar gets 0.6, 0.2 and 0, as a negative share is cut off.
    hitPointsLeft -= damage;
    if (ai && ai->controller) ai->controller->SetLifebarValue(std::max(0.f, normLife()));
    if (IsDead())
        Die();
    else if (isBoss)
        Seam<FlightDisplay>::Get().DefendTargetHit(normLife());
}

void DamageReceiver::Die() {
    for (const Ref<Collider>& collider : colliders)
        if (collider) collider->SetEnabled(false);
    if (minimapSprite) minimapSprite->SetActive(false);
    if (ai) {
        if (ai->controller) ai->controller->DetachCamera();
        ai->StartDeath();
    }
    if (sendQuorelDeathEvent) onDeath();

    // An enemyW skips all three ways to die, so it neither falls nor explodes here, but its kill
    // is still reported below.
    if (!enemyW) {
        if (customDeath)
            customDeath->Die(ai ? ai->velo : 0);
        else if (fallAndDie && IsEnabled())
            StartRoutine(FallAndDie());
        else
            Explode();
    }

    // Sent even when ignoreDeathEvent is set, which holds back only what ReportKill does.
    Seam<KillReports>::Get().EnemyKilled(enemyEvent);
    if (!ignoreDeathEvent) ReportKill();
}

void DamageReceiver::ReportKill() {
    if (isMissionTarget)
        Seam<MissionInFlight>::Get().TargetDestroyed(*this);
    else
        Seam<MissionInFlight>::Get().EnemyKilled();
    if (aimAssist) aimAssist->SetActive(false);
    CollectScore();
    Seam<FlightDisplay>::Get().TargetDestroyed();
    Seam<PilotRadio>::Get().PlayMessage(PilotRadio::Message::TARGET_DESTROYED);
    if (isBoss) Seam<FlightDisplay>::Get().HideTgtLifebar();
}

void DamageReceiver::CollectScore() {
    if (ai) Seam<MissionInFlight>::Get().ScoreEnemy(*ai);
}

void DamageReceiver::Blast(Impact impact) {
    ExplosionPool::Instance()->Explode(explosionType, Owner().Position(), impact);
}

void DamageReceiver::RetireBrain() {
    if (!ai) return;
    ai->Destroyed();
    ai->SetEnabled(false);
}

void DamageReceiver::Explode() {
    Blast();
    if (bigSmoke) bigSmoke->SetActive(true);
    // Without a brain the whole object goes. With one it is not destroyed here, and the brain is
    // told but left enabled, unlike in RetireBrain.
    if (!ai) return Owner().Destroy();
    ai->Destroyed();
    SetEnabled(false);
}

Routine DamageReceiver::FallAndDie() {
    Blast();
    if (bigSmoke) bigSmoke->SetActive(true);
    if (minimapSprite) minimapSprite->Destroy();
    RetireBrain();
    if (const Ref<Body> body = Get<Body>()) {
        body->isKinematic = false;
        body->useGravity = true;
        // The fall keeps the flying speed. With the default axis (0, 0, 1) and range of 20, it
        // rolls at a random rate between -20 and 20 radians per second.
        if (ai) {
            body->Push(Axis::Forward * ai->velo, Space::Self);
            body->Spin(fallingRotationAxis * Random::Range(-fallingTorqueRange, fallingTorqueRange), Space::Self);
        }
    }
    // Its own colliders are off by now, so the fall watches the path it has come for the land and the water.
    const LayerMask surfaces = LayerMask::Of("Ground") | LayerMask::Of("Water");
    Vec3 from = Owner().Position();
    for (const float end = Time::Now() + FallTime; Time::Now() < end;) {
        co_await NextFrame();
        // Tests the stretch covered since the last frame, as a fast fall could step over the
        // surface: at 200 m/s and 50 frames a second it moves 4 metres at a time.
        const auto met = Physics::Linecast(from, Owner().Position(), surfaces);
        if (met) {
            Owner().SetPosition(met->point);
            Owner().Teleported();
            break;
        }
        from = Owner().Position();
    }
    // Reached after a hit and after running out of time alike, so a fall that ends in the air also
    // goes off as a crash.
    Blast(Impact::Crash);
    Owner().Destroy();
}

void DamageReceiver::DestroyObject() {
    RetireBrain();
    if (minimapSprite) minimapSprite->Destroy();
    Owner().Destroy();
}

}  // namespace talvoran
