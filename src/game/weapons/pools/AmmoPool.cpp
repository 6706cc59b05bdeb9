/*
 * Moves cannon shells in timed passes and recycles them through two queues of idle bullets, one
 * for each side. A shot takes the front bullet of a queue, places and activates it and adds it to
 * liveBullets; the LazyUpdate routine then advances it until it enters a trigger or outruns its
 * range. Both ends go through Return, which picks the queue by bulletType, and Push makes the
 * bullet idle again.
 */
#include "game/weapons/pools/AmmoPool.h"

#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Type.h"
#include "engine/system/Time.h"
#include "game/core/Seam.h"
#include "game/enemies/DamageReceiver.h"
#include "game/flight/AirplaneMotion.h"
#include "game/flight/MissionInFlight.h"

namespace talvoran {

void BulletController::Describe(Type<BulletController>& type) {
    type.Field<&BulletController::bulletSpeed>()
        .Min(0)
        .Field<&BulletController::maxDist>()
        .Min(0)
        .Field<&BulletController::damage>()
        .Min(0)
        .Field<&BulletController::bulletType>();
}
TALVORAN_COMPONENT(BulletController);

void BulletController::StartedAt(Vec3 position, Quat rotation, Vec3 shooterVelocity) {
    // A bullet that hit something comes out of the queue with this still set; left so, it would
    // neither move nor hit again.
    stop = false;
    sourceVelocity = shooterVelocity;
    startPosition = position;
    firedInStep = Time::StepCount();
    Owner().SetPosition(position);
    Owner().SetRotation(rotation * Euler(0, 0, Random::Range(0, 180)));
}

void BulletController::OnUpdate(float deltaTime) {
    // Until a physics step has tested it at the muzzle, a jump would skip the nearest stretch.
    if (stop || Time::StepCount() == firedInStep) return;
    Owner().Translate(Owner().Forward() * bulletSpeed * deltaTime + sourceVelocity, Space::World);
    // The range is tested after the move, so a shell can overshoot it by part of a stride. At
    // bulletSpeed 1000, passes of 0.05 s and a shooter at rest, it moves 50 m at a time, and with
    // maxDist 120 it returns at 150 m.
    if (SqrLength(Owner().Position() - startPosition) > maxDist * maxDist) Return();
}

void BulletController::TriggerEntered(Collider& other) {
    // One shell does its damage once, even if it enters several colliders before it is idle.
    if (stop) return;
    stop = true;
    // The first case that fits wins, so a tagged collider damages the player's aircraft even if it
    // has a DamageReceiver of its own. A player's bullet that fits no case does no damage but is
    // returned all the same.
    if (other.Owner().tag == "DestructiveCollider") {
        AirplaneMotion::instance->ApplyDamage(damage);
        AirplaneMotion::instance->MetalHit();
        AmmoPool::Instance()->PlayHitSound();
    } else if (const auto receiver = other.Get<DamageReceiver>()) {
        receiver->ApplyDamage(damage);
    } else if (bulletType == BulletType::Enemy) {
        Seam<MissionInFlight>::Get().MachineGunHitDefendTarget(other.Owner(), ToInt(damage));
    }
    Return();
}

void BulletController::Return() {
    // The type must agree with the queue the bullet was built for, or it would move over to the
    // other side's queue.
    if (bulletType == BulletType::Player)
        AmmoPool::Instance()->PushPlayerBullet(*this);
    else
        AmmoPool::Instance()->PushEnemyBullet(*this);
}

void AmmoPool::Describe(Type<AmmoPool>& type) {
    type.Field<&AmmoPool::ammoHitSnds>()
        .Field<&AmmoPool::enemyBulletAmmount>()
        .Range(0, 2000)
        .Field<&AmmoPool::enemyBulletPref>()
        .Field<&AmmoPool::playerBulletAmmount>()
        .Range(0, 2000)
        .Field<&AmmoPool::playerBulletPref>()
        .Field<&AmmoPool::interval>()
        .Min(0);
}
TALVORAN_COMPONENT(AmmoPool);

void AmmoPool::Created() {
    if (!RegisterOrDestroy()) return;
    Build(enemyCachedBullets, enemyBulletPref, enemyBulletAmmount);
    Build(playerCachedBullets, playerBulletPref, playerBulletAmmount);
}

void AmmoPool::Build(Queue& queue, Ref<Object> bulletPref, int count) {
    for (int i = 0; i < count; ++i) {
        const Ref<Object> bullet = Instantiate(bulletPref, Owner());
        bullet->SetActive(false);
        queue.push_back(bullet->Get<BulletController>());
    }
}

Routine AmmoPool::LazyUpdate() {
    while (true) {
        // The loop walks a copy, because OnUpdate can return a bullet and Push then removes it
        // from liveBullets.
        for (const Ref<BulletController>& bullet : List(liveBullets))
            if (bullet) bullet->OnUpdate(interval);
        co_await Seconds(interval);
    }
}

void AmmoPool::Pop(Queue& queue, Vec3 position, Quat rotation, Vec3 sourceVelocity) {
    if (queue.empty()) return;
    const Ref<BulletController> bullet = queue.front();
    queue.pop_front();
    bullet->Owner().SetParent(nullptr);
    // Placed and reset while still inactive, so that it is never active at its old position.
    bullet->StartedAt(position, rotation, sourceVelocity);
    bullet->Owner().SetActive(true);
    bullet->Owner().Teleported();
    liveBullets.push_back(bullet);
}

void AmmoPool::Push(Queue& queue, BulletController& bullet) {
    liveBullets.Remove(bullet);
    Object& object = bullet.Owner();
    if (!IsEnabled()) return object.Destroy();
    object.SetActive(false);
    object.SetParent(Owner());
    object.SetPosition({});
    queue.push_back(bullet);
}

void AmmoPool::DestroyBullets() {
    // Push reads the disabled state, so this keeps late bullets from refilling the queues emptied
    // below.
    SetEnabled(false);
    for (Queue* queue : {&enemyCachedBullets, &playerCachedBullets}) {
        for (const Ref<BulletController>& bullet : *queue) bullet->Owner().Destroy();
        queue->clear();
    }
}

void AmmoPool::PlayHitSound() {
    if (ammoHitSnds.empty()) return;
    AudioSource& source = *Get<AudioSource>();
    source.clip = ammoHitSnds[Random::Range(0, ammoHitSnds.Count() - 1)];
    source.Play();
}

}  // namespace talvoran
