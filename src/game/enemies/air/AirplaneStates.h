#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

class AirplaneAI;
class AudioSource;
class Maneuver;
class Maneuver_GainAltitude;

/// One state of a dogfighter's mind.
class FSMState : public Component {
public:
    virtual void OnInit() {}
    virtual void OnLazyUpdate(float /*dt*/) {}
    virtual void OnExit() {}
};

class StateNull : public FSMState {};

/// The angles that count as ahead, in whole degrees. They are measured from the nose: just above 0 is right or
/// below, just below 360 is left or above.
struct Cone {
    int rightAngle = 0, leftAngle = 360;

    static Cone OfWidth(float degrees) { return {ToInt(degrees / 2), ToInt(360 - degrees / 2)}; }
    /// -1 beyond the left or upper edge, 1 beyond the other, and otherwise 0.
    int SideOf(float angle) const;
    /// From 0.2 at the edge to 1.2 at 45 degrees off the nose, signed like `SideOf`.
    float Correction(float angle) const;
};

/// Turns towards the target, and engages it once it is ahead and near.
class State_SeekTarget : public FSMState {
public:
    Ref<AirplaneAI> airplane;
    Ref<Object> target;
    bool seekOnStart = false;
    bool seekClosest = false;
    std::string targetTag;
    float searchAngle = 0;     ///< degrees, from side to side
    float attackDistance = 0;  ///< metres

    void OnInit() override;
    void OnLazyUpdate(float dt) override;
    void SeekTarget();
    Ref<Object> NearestTarget(const List<Ref<Object>>& objects) const;
    void ChangeTarget(const std::string& tag);
    void ChangeTarget(Ref<Object> newTarget);

    static void Describe(Type<State_SeekTarget>& type);

private:
    Cone cone;
    float randomSteerAngle = 1;
};

/// Keeps the nose on the target and fires, until the target slips out of a wider cone or out of range.
class State_Attacking : public FSMState {
public:
    Ref<AirplaneAI> airplane;
    float cannonInterval = 0, missileInterval = 0;  ///< seconds
    float attackAngle = 0, desingageAngle = 0;      ///< degrees, from side to side
    Ref<Object> missilePosTransf;
    int desingageDistance = 0, cannonDistance = 0, missileDistance = 0;  ///< metres

    void OnInit() override;
    void OnLazyUpdate(float dt) override;
    void OnExit() override { StopAttack(); }
    void StartAttack(Ref<Object> tgt);
    void StartAttack();
    void StopAttack();
    bool CheckContinuePersue() const;
    void Desingage();

    static void Describe(Type<State_Attacking>& type);

private:
    Routine FireCannon();
    Routine FireMissile();

    Ref<Object> target;
    Ref<AudioSource> machineGunSnd;
    Cone attackCone, desingageCone;
    float enemyDistance = 0;  ///< at the last decision, so the very first missile leaves at any range
    float relX = 0, relY = 0;
    float randomSteerAngle = 1;
};

/// Leaves the steering to a manoeuvre until that is done.
class State_Maneuvering : public FSMState {
public:
    Ref<AirplaneAI> airplane;
    List<Ref<Maneuver>> maneuversList;
    Ref<Maneuver_GainAltitude> gainAltitude;

    void ManouverGainAltitude(float targetAltitude);

    static void Describe(Type<State_Maneuvering>& type);

private:
    void Created() override;
};

/// A switch that sends dogfighters after the next of several targets.
class ChangeTarget : public Component {
public:
    List<Ref<Object>> targets;
    List<Ref<State_SeekTarget>> events;

    void ToggleTarget();

    static void Describe(Type<ChangeTarget>& type);

private:
    int index = 0;
};

}  // namespace talvoran
