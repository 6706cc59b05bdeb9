#pragma once

#include <deque>

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneSingle.h"

namespace talvoran {

enum class BulletType { Enemy, Player };

/// A cannon shell. It jumps a long way at each pass of its pool, so its trigger must be as long as that stride.
class BulletController : public Component {
public:
    float bulletSpeed = 0;  ///< m/s
    float maxDist = 0;      ///< metres
    float damage = 0;
    BulletType bulletType = BulletType::Enemy;

    /// The whole of `shooterVelocity` is added at every pass, whatever its length in time.
    void StartedAt(Vec3 position, Quat rotation, Vec3 shooterVelocity);
    void OnUpdate(float deltaTime);

    static void Describe(Type<BulletController>& type);

private:
    void TriggerEntered(Collider& other) override;
    void Return();

    Vec3 startPosition;
    Vec3 sourceVelocity;
    int firedInStep = 0;
    bool stop = false;
};

/// The bullets of both sides, all built when the scene starts. With none idle, a shot is skipped.
class AmmoPool : public Component, public SceneSingle<AmmoPool> {
public:
    List<Asset<AudioClip>> ammoHitSnds;  ///< the last of several is never drawn
    int enemyBulletAmmount = 0, playerBulletAmmount = 0;
    Ref<Object> enemyBulletPref, playerBulletPref;
    float interval = 0.05f;  ///< seconds between passes

    List<Ref<BulletController>> liveBullets;

    void PopEnemyBullet(Vec3 position, Quat rotation, Vec3 sourceVelocity) {
        Pop(enemyCachedBullets, position, rotation, sourceVelocity);
    }
    void PopPlayerBullet(Vec3 position, Quat rotation, Vec3 sourceVelocity) {
        Pop(playerCachedBullets, position, rotation, sourceVelocity);
    }
    void PushEnemyBullet(BulletController& bullet) { Push(enemyCachedBullets, bullet); }
    void PushPlayerBullet(BulletController& bullet) { Push(playerCachedBullets, bullet); }
    /// For the end of a mission. Those in flight are destroyed as they come back.
    void DestroyBullets();
    void PlayHitSound();

    static void Describe(Type<AmmoPool>& type);

private:
    using Queue = std::deque<Ref<BulletController>>;

    void Created() override;
    void Started() override { StartRoutine("LazyUpdate", LazyUpdate()); }
    Routine LazyUpdate();
    void Build(Queue& queue, Ref<Object> bulletPref, int count);
    void Pop(Queue& queue, Vec3 position, Quat rotation, Vec3 sourceVelocity);
    void Push(Queue& queue, BulletController& bullet);

    Queue enemyCachedBullets, playerCachedBullets;
};

}  // namespace talvoran
