#pragma once

#include <array>

#include "engine/scene/SceneSingle.h"
#include "game/weapons/pools/MissileTrail.h"

namespace talvoran {

class MissileController;

/// The player's missiles, bombs and rockets, the enemies' missiles and the trails of them all. It builds them when
/// the scene starts, and moves those in flight. With none of a kind idle, nothing is launched.
class MissilePool : public Component, public SceneSingle<MissilePool> {
public:
    /// The first five are in the order of the weapon slots.
    enum class Type { SIMPLE, MULTI, BOMB, AGM, ROCKET, ENEMY_SIMPLE };
    static constexpr int TypeCount = static_cast<int>(Type::ENEMY_SIMPLE) + 1;

    static constexpr int maxSimpleMissiles = 24, maxRockets = 14, maxTrails = 30, maxMulti = 12, maxAGM = 10,
                         maxBombs = 10, maxEnemySimple = 10;

    Ref<Object> simpleMissilePref, multiPref, rocketPref, AGM_Pref, bombPref, enemySimplePref, trailPref;

    List<Ref<MissileController>> liveMissiles;

    /// `speed` is the projectile's first, in m/s.
    void PlayerLaunch(Type type, const Object& launcher, Ref<Object> target, float speed, bool usingBoost);
    void EnemyLaunch(Type type, const Object& launcher, Ref<Object> target, float speed);
    /// Moves a projectile that somebody else has made, and keeps it afterwards.
    void Adopt(MissileController& missile);
    void BackToBuffer(MissileController& missile);
    void BackToEnemyBuffer(MissileController& missile);
    void Disable() { SetEnabled(false); }

    static void Describe(talvoran::Type<MissilePool>& type);

private:
    void Created() override;
    void Started() override;
    void Step() override;
    void Build(Type type, Ref<Object> pref, int count);
    Ref<MissileController> Take(Type type);
    void Launch(MissileController& m, const Object& launcher, Ref<Object> target, float speed);
    void TakeBack(MissileController& missile, bool keep);
    List<Ref<MissileController>>& Idle(Type type) { return idle[static_cast<int>(type)]; }

    std::array<List<Ref<MissileController>>, TypeCount> idle;
    List<MissileTrail> trails;
    int trailIndx = 0;
};

}  // namespace talvoran
