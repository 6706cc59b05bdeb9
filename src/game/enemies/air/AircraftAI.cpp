/*
 * Flies forward on each fixed update and picks one of two modes: charging the target, or following
 * a chase point round a circle. Coming within `minDistance` starts a turn, which then runs to its
 * end whatever the distance, and the next charge follows if there is room for it. The raycast in
 * the fixed update sets `moveup`, which `Frame` reads to climb over what lies ahead. A missile can
 * leave only during a charge, though its delay also runs down during turns.
 */
#include "game/enemies/air/AircraftAI.h"

#include "engine/math/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Type.h"
#include "engine/system/Time.h"
#include "game/core/Seam.h"
#include "game/flight/MoverController.h"
#include "game/flight/PilotRadio.h"
#include "game/weapons/projectiles/MissileController.h"

namespace talvoran {

namespace {

constexpr float LookAhead = 25;      ///< metres
constexpr float LeadSpeed = 1200;    ///< m/s
constexpr float ChaseDistance = 50;  ///< metres at which the chase point moves on
constexpr float TurnStep = 5;        ///< degrees
constexpr float FullTurn = 330;      ///< degrees

}  // namespace

void AircraftAI::Describe(Type<AircraftAI>& type) {
    type.Base<EnemyAI>()
        .Field<&AircraftAI::minDistance>()
        .Min(0)
        .Field<&AircraftAI::turnRadius>()
        .Min(0)
        .Field<&AircraftAI::missileTemplate>()
        .Field<&AircraftAI::missileAimDistance>()
        .Min(0)
        .Field<&AircraftAI::missileLaunchDelay>()
        .Min(0)
        .Field<&AircraftAI::attackTarget>()
        .Field<&AircraftAI::frontCollisionMask>();
}
TALVORAN_COMPONENT(AircraftAI);

void AircraftAI::OnStart() {
    EnemyAI::OnStart();
    if (attackTarget) SearchTarget("DefendTarget");
    delay = missileLaunchDelay;
}

void AircraftAI::Frame() {
    if (moveup) Owner().Translate(Axis::Up * velo * Time::Delta());
}

void AircraftAI::OnFixedUpdate() {
    if (!IsDead()) Owner().Translate(Axis::Forward * velo * Time::Delta());
    moveup = Physics::Raycast(Owner().Position(), Owner().Forward(), LookAhead, frontCollisionMask).has_value();
    if (!target || IsDead()) return;
    if (delay > 0) delay -= Time::Delta();

    const float distance = Distance(Owner().Position(), target->Position());
    if (!isTurn && distance >= minDistance)
        Charge(distance);
    else
        Turn();
}

void AircraftAI::Charge(float distance) {
    // The gun aims ahead of the target by the way covered while a shot travels: at 200 m/s and a
    // distance of 600 m that is 200 * 600 / 1200 = 100 m.
    const float lead = Length(MoverController::RigidbodyInstance->velocity) * distance / LeadSpeed;
    if (machinegun) machinegun->LookAt(target->Position() + target->Forward() * lead);
    Owner().LookAt(target->Position());
    if (delay <= 0 && distance <= missileAimDistance) LaunchMissile();
}

void AircraftAI::LaunchMissile() {
    delay = missileLaunchDelay;
    if (!missileTemplate) return;
    MissileControllerAI& missile = *Instantiate(missileTemplate, Owner().Position() - Owner().Up(), Owner().Rotation())
                                        ->Get<MissileControllerAI>();
    missile.owner = Owner();
    MissilePool::Instance()->Adopt(missile);
    missile.Starter(target, velo);
    Seam<PilotRadio>::Get().PlayMessage(PilotRadio::Message::INCOMING_MISSILE);
}

void AircraftAI::BeginTurn() {
    isTurn = true;
    turnMade = 0;
    const float bank = Random::Range(30.f, 85.f);
    turnSign = Sign(Random::Range(-1.f, 1.f));
    chasePoint = Object::Create("chasePoint_" + Owner().name);
    chasePoint->SetPosition(Owner().Position());
    // Only the yaw of the heading is kept, so a climb or dive does not affect the circle. The roll
    // tilts the point's up axis, and with it the plane of the circle.
    chasePoint->SetEuler({0, EulerAngles(LookRotation(Owner().Forward())).y, bank * turnSign});
    upAxis = chasePoint->Up();
    // The centre lies one radius to the side of the turn, which puts the aircraft on the circle as
    // it begins.
    turnCenter = Owner().Position() + chasePoint->Right() * turnRadius * turnSign;
}

void AircraftAI::Turn() {
    if (!chasePoint) BeginTurn();
    // The point waits until the aircraft is near, then moves on one step. A full turn takes 330 /
    // 5 = 66 steps, so a slower aircraft takes longer but flies the same circle.
    if (Distance(Owner().Position(), chasePoint->Position()) <= ChaseDistance) {
        chasePoint->RotateAround(turnCenter, upAxis, turnSign * TurnStep);
        turnMade += TurnStep;
    }
    Owner().LookAt(chasePoint->Position());
    if (turnMade >= FullTurn) EndTurn();
}

// The chase point is a separate object, so `Destroying` calls this too, or the point would outlive
// an aircraft lost in mid-turn. Clearing the reference is what makes the next `Turn` begin a new
// circle.
void AircraftAI::EndTurn() {
    if (chasePoint) chasePoint->Destroy();
    chasePoint = nullptr;
    isTurn = false;
}

}  // namespace talvoran
