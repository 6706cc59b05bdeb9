#pragma once

#include "game/weapons/pools/ExplosionPool.h"

namespace talvoran {

class CustomDeath;
class EnemyAI;
class EnemyKilledEvent;
class Renderer;

/// Whatever the player can destroy. It keeps the hit points, and when they run out it dies (in its own way, by
/// falling, or in an explosion) and reports the kill.
class DamageReceiver : public Component {
public:
    float hitPoints = 100;
    Ref<Object> bigSmoke;  ///< shown after death
    ExplosionPool::ExplosionType explosionType = ExplosionPool::ExplosionType::simple;
    bool fallAndDie = true;  ///< needs a `Body`
    bool isMissionTarget = false;
    bool isBoss = false;
    bool ignoreLock = false;
    bool ignoreDeathEvent = false;      ///< the kill counts for neither mission nor score
    bool sendQuorelDeathEvent = false;  ///< raise `onDeath`
    Vec3 fallingRotationAxis{0, 0, 1};
    float fallingTorqueRange = 20;  ///< radians per second
    Ref<Object> minimapSprite;
    Ref<EnemyAI> ai;
    Ref<EnemyKilledEvent> enemyEvent;
    Event<> onDeath;

    float hitPointsLeft = 100;
    Ref<Renderer> objRenderer;

    float HitPointsLeft() const { return hitPointsLeft; }
    float normLife() const { return hitPointsLeft / hitPoints; }
    bool IsDead() const { return hitPointsLeft <= 0; }

    virtual void ApplyDamage(float damage);
    void Explode();
    /// Removes it without a death, a score or any event.
    void DestroyObject();
    void CollectScore();

    static void Describe(Type<DamageReceiver>& type);

protected:
    void Created() override;
    void Started() override;

private:
    void Collided(const Contact& contact) override;
    Routine ShowBossBar();
    void Die();
    void ReportKill();
    void Blast(Impact impact = Impact::Hit);
    void RetireBrain();
    /// Falls until it meets the land or the water, and there it crashes; in the air it goes off after a while.
    Routine FallAndDie();

    List<Ref<Collider>> colliders;
    Ref<CustomDeath> customDeath;
    Ref<Object> aimAssist;
    bool enemyW = false;  ///< an object with "EnemyW" in its name dies unseen
};

}  // namespace talvoran
