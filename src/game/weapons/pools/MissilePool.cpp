/*
 * Keeps idle projectiles in one list for each type and lends them out together with smoke trails.
 * A launch moves the front one of its list to liveMissiles, sets it at the launcher and starts it;
 * Step then advances it until it is handed back. TakeBack frees the trail, deactivates the
 * projectile and files it under its own type.
 */
#include "game/weapons/pools/MissilePool.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Type.h"
#include "engine/system/Time.h"
#include "game/weapons/projectiles/MissileController.h"

namespace talvoran {

void MissilePool::Describe(talvoran::Type<MissilePool>& type) {
    type.Field<&MissilePool::simpleMissilePref>()
        .Field<&MissilePool::multiPref>()
        .Field<&MissilePool::rocketPref>()
        .Field<&MissilePool::AGM_Pref>()
        .Field<&MissilePool::bombPref>()
        .Field<&MissilePool::enemySimplePref>()
        .Field<&MissilePool::trailPref>();
}
TALVORAN_COMPONENT(MissilePool);

void MissilePool::Created() { (void)RegisterOrDestroy(); }

void MissilePool::Started() {
    Build(Type::SIMPLE, simpleMissilePref, maxSimpleMissiles);
    Build(Type::ROCKET, rocketPref, maxRockets);
    for (int i = 0; i < maxTrails; ++i) trails.emplace_back(Instantiate(trailPref, Owner().Position(), {}), Owner());
    Build(Type::MULTI, multiPref, maxMulti);
    Build(Type::AGM, AGM_Pref, maxAGM);
    Build(Type::BOMB, bombPref, maxBombs);
    Build(Type::ENEMY_SIMPLE, enemySimplePref, maxEnemySimple);
}

void MissilePool::Build(Type type, Ref<Object> pref, int count) {
    for (int i = 0; i < count; ++i) {
        const Ref<Object> projectile = Instantiate(pref, Owner().Position(), {}, Owner());
        // A returned projectile is filed by its own `type`, so the template must carry the type it
        // is built under here.
        Idle(type).push_back(projectile->Get<MissileController>());
        projectile->SetActive(false);
    }
}

void MissilePool::Step() {
    // A copy, because a projectile may be handed back during its update, which changes
    // liveMissiles.
    for (const Ref<MissileController>& missile : List(liveMissiles))
        if (missile) missile->OnUpdate(Time::Delta());
}

Ref<MissileController> MissilePool::Take(Type type) {
    if (Idle(type).empty()) return {};
    const Ref<MissileController> missile = Idle(type).front();
    Idle(type).RemoveAt(0);
    liveMissiles.push_back(missile);
    return missile;
}

void MissilePool::PlayerLaunch(Type type, const Object& launcher, Ref<Object> target, float speed, bool usingBoost) {
    Get<AudioSource>()->Play();
    // The enemy type is refused here and the others in EnemyLaunch, so neither side draws on the
    // other's stock.
    const Ref<MissileController> missile = type == Type::ENEMY_SIMPLE ? nullptr : Take(type);
    if (!missile) return;
    if (usingBoost) missile->onBoost();
    Launch(*missile, launcher, target, speed);
}

void MissilePool::EnemyLaunch(Type type, const Object& launcher, Ref<Object> target, float speed) {
    if (type != Type::ENEMY_SIMPLE) return;
    if (const Ref<MissileController> missile = Take(type)) Launch(*missile, launcher, target, speed);
}

void MissilePool::Launch(MissileController& m, const Object& launcher, Ref<Object> target, float speed) {
    Object& object = m.Owner();
    object.SetParent(nullptr);
    object.SetPosition(launcher.Position());
    object.SetRotation(launcher.Rotation());
    object.SetActive(true);
    object.Teleported();
    m.Starter(target, trails[trailIndx], speed);
    // Trails are lent in turn without asking whether they are free: the 31st launch gets trail 0
    // again, even from a projectile still in flight.
    trailIndx = (trailIndx + 1) % maxTrails;
}

void MissilePool::Adopt(MissileController& missile) {
    // A second entry would move the projectile twice in each step.
    if (!liveMissiles.Contains(missile)) liveMissiles.push_back(missile);
}

void MissilePool::BackToBuffer(MissileController& missile) { TakeBack(missile, missile.type != Type::ENEMY_SIMPLE); }

void MissilePool::BackToEnemyBuffer(MissileController& missile) {
    TakeBack(missile, missile.type == Type::ENEMY_SIMPLE);
}

void MissilePool::TakeBack(MissileController& missile, bool keep) {
    // Only a live projectile goes back to the idle list. Handed back twice, it would otherwise
    // stand there twice and two launches would share it.
    const bool wasLive = liveMissiles.Remove(missile);
    // Before the deactivation, since a trail still attached would vanish with the projectile.
    missile.trail.LeaveBehind(missile.Owner(), Owner());
    missile.Owner().SetActive(false);
    if (keep && wasLive) Idle(missile.type).push_back(missile);
}

}  // namespace talvoran
