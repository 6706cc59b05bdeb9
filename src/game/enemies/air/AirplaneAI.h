#pragma once

#include "game/enemies/EnemyAI.h"

namespace talvoran {

class FSMState;
class State_Attacking;
class State_Maneuvering;
class State_SeekTarget;

/// The dogfighter. Its states ask for a yaw and a pitch, towards which it eases; the `EnemyManager` moves it.
class AirplaneAI : public EnemyAI {
public:
    float movementAgility = 0;  ///< degrees per second at a yaw or pitch of 1
    float controlAgility = 0;   ///< yaw or pitch gained per second
    Ref<State_SeekTarget> st_seekTarget;
    Ref<State_Attacking> st_attack;
    Ref<State_Maneuvering> st_maneuvering;
    Ref<Object> planeTransf;     ///< the model, which banks
    float altitudeToGain = 100;  ///< metres, when something lies ahead

    Ref<FSMState> currentState;
    float yaw = 0, pitch = 0;  ///< positive to the right, and down
    float targetYaw = 0, targetPitch = 0;

    void Init();
    void LazyUpdate(float dt);
    void MoveAirplane(float dt);
    void OnUpdate(float dt) { MoveAirplane(dt); }
    void SteerHorizontal(float amnt);
    void SteerVertical(float amnt);
    void SetYaw(float amnt) { targetYaw = amnt; }
    void EngangeTarget(Ref<Object> prey);
    void DesingageTarget();
    void ManeuverCompleted() { DesingageTarget(); }
    void FrontObstructed();
    void TooCloseFromGround() { FrontObstructed(); }
    void Destroyed() override;

    static void Describe(Type<AirplaneAI>& type);

private:
    void Started() override;
    Routine MoveHorizontal();
    Routine MoveVertical();
    Routine CheckObstacles();
    float Eased(float value, float goal) const;

    float deltaTime = 0;  ///< seconds between decisions
};

}  // namespace talvoran
