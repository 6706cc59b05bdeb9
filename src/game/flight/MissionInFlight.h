#pragma once

#include "game/profile/MissionResult.h"

namespace talvoran {

class AirplaneMetadata;
class DamageReceiver;
class EnemyAI;
class Object;

/// What combat asks of the mission that the player flies, and what it tells it. The missions implement it (see
/// `Seam`); each call goes to the scene's mission controller or current mission, and is an error where the scene has
/// none, unless it says so.
class MissionInFlight {
public:
    /// EASY without a current mission.
    virtual Difficult Difficulty() = 0;
    virtual bool IsLandingScene() = 0;
    /// Whether a new player has yet to fly the tutorial or the first mission.
    virtual bool IsPlayerFirstTime() = 0;
    /// Whether the profile's chosen mission lets the aircraft fly it; any does without a chosen mission.
    virtual bool CheckAirplanePassRequisites(const AirplaneMetadata& airplane) = 0;
    /// Not while the scene has no mission controller.
    virtual bool MissionEnded() = 0;

    /// The player's aircraft is down. Nothing without a mission controller.
    virtual void Dead() = 0;
    /// A target of the current mission is down.
    virtual void TargetDestroyed(DamageReceiver& target) = 0;
    /// Any other enemy is down.
    virtual void EnemyKilled() = 0;
    virtual void ScoreEnemy(const EnemyAI& enemy) = 0;
    virtual void MissionFailed() = 0;
    /// Hurts the friend on `object` that the player defends; false if there is none there.
    virtual bool DamageDefendTarget(Object& object, int damage) = 0;
    /// The same, only for a friend weak to the cannon.
    virtual void MachineGunHitDefendTarget(Object& object, int damage) = 0;

protected:
    ~MissionInFlight() = default;
};

}  // namespace talvoran
