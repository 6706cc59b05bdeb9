/*
 * Decisions and movement run apart. `LazyUpdate` lets the current state decide, and the state
 * answers with a wanted yaw and pitch; two routines ease the actual values towards these, and
 * `MoveAirplane` turns them into rotation and forward motion. Seeking leads to attacking and back,
 * while an obstacle ahead interrupts either with a climb that ends in seeking.
 */
#include "game/enemies/air/AirplaneAI.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Type.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/air/AirplaneStates.h"

namespace talvoran {

namespace {

constexpr float FullBank = -75;  ///< degrees of roll at a yaw of 1

}  // namespace

void AirplaneAI::Describe(Type<AirplaneAI>& type) {
    type.Base<EnemyAI>()
        .Field<&AirplaneAI::movementAgility>()
        .Min(0)
        .Field<&AirplaneAI::controlAgility>()
        .Min(0)
        .Field<&AirplaneAI::st_seekTarget>()
        .Field<&AirplaneAI::st_attack>()
        .Field<&AirplaneAI::st_maneuvering>()
        .Field<&AirplaneAI::planeTransf>()
        .Field<&AirplaneAI::altitudeToGain>()
        .Operation("FrontObstructed", &AirplaneAI::FrontObstructed)
        .Operation("TooCloseFromGround", &AirplaneAI::TooCloseFromGround);
}
TALVORAN_COMPONENT(AirplaneAI);

// The state is chosen and the states are set up before the airplane joins the manager, since
// `LazyUpdate` uses `currentState` without a check.
void AirplaneAI::Started() {
    LocalizeName();
    currentState = st_seekTarget;
    Init();
    OnStart();
    EnemyManager::Instance()->Add(*this);
    StartRoutine(CheckObstacles());
}

void AirplaneAI::Init() {
    st_seekTarget->OnInit();
    st_attack->OnInit();
    st_maneuvering->OnInit();
}

void AirplaneAI::LazyUpdate(float dt) {
    deltaTime = dt;
    currentState->OnLazyUpdate(dt);
}

void AirplaneAI::MoveAirplane(float dt) {
    Owner().Rotate(Vec3(pitch, yaw, 0) * movementAgility * dt);
    // This is the step for this `dt` in metres, not a speed: a `velo` of 100 and a `dt` of 0.02
    // give a length of 2.
    CurrentVelocity = velo * Owner().Forward() * dt;
    Owner().Translate(CurrentVelocity, Space::World);
}

void AirplaneAI::SteerHorizontal(float amnt) {
    targetYaw = amnt;
    // A running routine reads the new target by itself. A second one would ease the yaw twice as
    // fast.
    if (!IsRoutineRunning("MoveHorizontal")) StartRoutine("MoveHorizontal", MoveHorizontal());
}

void AirplaneAI::SteerVertical(float amnt) {
    targetPitch = amnt;
    if (!IsRoutineRunning("MoveVertical")) StartRoutine("MoveVertical", MoveVertical());
}

// For a goal other than 0, it moves in equal steps and lands on the goal exactly after passing it:
// with steps of 0.2 and a goal of 0.5, the values are 0.2, 0.4, 0.6 and 0.5. A value already
// beyond the goal on the same side drops to it at once.
float AirplaneAI::Eased(float value, float goal) const {
    const float change = controlAgility * deltaTime;
    if (goal < 0) return value > goal ? value - change : goal;
    if (goal > 0) return value < goal ? value + change : goal;
    if (value < 0) return value + change;
    return value > 0.01f ? value - change : value;
}

Routine AirplaneAI::MoveHorizontal() {
    while (yaw != targetYaw) {
        yaw = Eased(yaw, targetYaw);
        // Only the model rolls, so the bank does not disturb the axes that the airplane steers by.
        // A yaw of 0.5 leans it to -37.5 degrees.
        planeTransf->SetLocalRotation(
            Slerp(planeTransf->LocalRotation(), Euler(0, 0, yaw * FullBank), controlAgility * deltaTime));
        co_await Seconds(deltaTime);
    }
}

Routine AirplaneAI::MoveVertical() {
    while (pitch != targetPitch) {
        pitch = Eased(pitch, targetPitch);
        co_await Seconds(deltaTime);
    }
}

void AirplaneAI::EngangeTarget(Ref<Object> prey) {
    currentState = st_attack;
    st_attack->StartAttack(prey);
}

void AirplaneAI::DesingageTarget() { currentState = st_seekTarget; }

void AirplaneAI::FrontObstructed() {
    // A climb under way keeps its altitude. Restarting it would raise the goal with each new
    // sighting.
    if (currentState.Get() == st_maneuvering.Get()) return;
    // Leaving the attack state this way stops its firing routines, which would otherwise run on
    // during the climb.
    currentState->OnExit();
    currentState = st_maneuvering;
    st_maneuvering->ManouverGainAltitude(planeTransf->Position().y + altitudeToGain);
}

Routine AirplaneAI::CheckObstacles() {
    while (true) {
        co_await Seconds(0.1f);
        const float modelPitch = planeTransf->LocalEuler().x;
        const float reach = modelPitch > 30 && modelPitch < 140 ? 2000 : 1000;
        if (!Physics::Raycast(Owner().Position(), Owner().Forward(), reach, groundTouchMask)) continue;
        FrontObstructed();
        co_await Seconds(2);
    }
}

void AirplaneAI::Destroyed() {
    st_attack->StopAttack();
    if (EnemyManager::instance) EnemyManager::instance->Remove(*this);
}

}  // namespace talvoran
