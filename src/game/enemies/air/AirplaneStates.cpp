/*
 * The states read the airplane's angles to its target and answer with steering requests. Seeking
 * steers at a fixed strength until the target is inside its cone and near enough, then hands the
 * target to the attack through `EngangeTarget`. Attacking corrects in proportion to the error and
 * runs two firing routines beside the decisions; these read the distance that `OnLazyUpdate` last
 * stored. When the target is lost, the guns stop and seeking resumes. Manoeuvring only starts a
 * climb and passes on its completion.
 */
#include "game/enemies/air/AirplaneStates.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/scene/Type.h"
#include "engine/system/Log.h"
#include "game/core/Seam.h"
#include "game/enemies/air/AirplaneAI.h"
#include "game/enemies/air/Maneuver.h"
#include "game/flight/PilotRadio.h"
#include "game/weapons/pools/AmmoPool.h"
#include "game/weapons/pools/MissilePool.h"

namespace talvoran {

namespace {

/// The pitch (x) and yaw (y) from the airplane's nose to the target, each from 0 to 360.
Vec2 RelativeAngles(const Object& airplane, const Object& target) {
    // A negative difference gets a full circle added. With a heading of 350 and a target at 10,
    // the yaw is 10 - 350 + 360 = 20, to the right; the other way round it is 340, which is 20 to
    // the left.
    const Vec3 turn = EulerAngles(LookRotation(target.Position() - airplane.Position())) - airplane.Euler();
    const auto wrapped = [](float angle) { return angle < 0 ? angle + 360 : angle; };
    return {wrapped(turn.x), wrapped(turn.y)};
}

// `max` may be smaller than `min`, as it is for the left side of a cone; the fraction still grows
// from `min` towards `max`. Equal bounds give 0 instead of a division by zero.
float Normalize(float min, float max, float value) {
    return max == min ? 0 : Clamp((value - min) / (max - min), -1.f, 1.f);
}

}  // namespace

// A width of 60 gives edges at 30 and 330, so 340 is ahead (0), 300 is to the left (-1) and 90 is
// to the right (1).
int Cone::SideOf(float angle) const {
    if (angle > 180 && angle < leftAngle) return -1;
    return angle > rightAngle && angle < 180 ? 1 : 0;
}

float Cone::Correction(float angle) const {
    const int side = SideOf(angle);
    if (side == 0) return 0;
    // With edges at 30 and 330, an angle of 37.5 gives 0.5 + 0.2 = 0.7, and 300 is clamped to give
    // -1.2. The added 0.2 keeps the correction from fading to nothing at the edge.
    return side * ((side < 0 ? Normalize(leftAngle, 315, angle) : Normalize(rightAngle, 45, angle)) + 0.2f);
}

TALVORAN_COMPONENT(StateNull);

void State_SeekTarget::Describe(Type<State_SeekTarget>& type) {
    type.Field<&State_SeekTarget::airplane>()
        .Field<&State_SeekTarget::target>()
        .Field<&State_SeekTarget::seekOnStart>()
        .Field<&State_SeekTarget::seekClosest>()
        .Field<&State_SeekTarget::targetTag>()
        .Field<&State_SeekTarget::searchAngle>()
        .Range(0, 360)
        .Field<&State_SeekTarget::attackDistance>()
        .Min(0)
        .Operation("SeekTarget", &State_SeekTarget::SeekTarget)
        .Operation("ChangeTarget", [](State_SeekTarget& self, Ref<Object> target) { self.ChangeTarget(target); })
        .Operation("ChangeTargetTag", [](State_SeekTarget& self, const std::string& tag) { self.ChangeTarget(tag); });
}
TALVORAN_COMPONENT(State_SeekTarget);

void State_SeekTarget::OnInit() {
    if (seekOnStart) SeekTarget();
    cone = Cone::OfWidth(searchAngle);
    // Drawn once per setup, so airplanes with the same settings still turn at different strengths.
    randomSteerAngle = Random::Range(0.5f, 1.f);
}

void State_SeekTarget::SeekTarget() {
    const List<Ref<Object>> objects = Object::FindAllWithTag(targetTag);
    // When nothing carries the tag, the previous target stays.
    if (!objects.empty()) target = seekClosest ? NearestTarget(objects) : objects.front();
}

Ref<Object> State_SeekTarget::NearestTarget(const List<Ref<Object>>& objects) const {
    const Vec3 here = airplane->Owner().Position();
    const auto nearest = std::ranges::min_element(
        objects, {}, [&](const Ref<Object>& each) { return Distance(here, each->Position()); });
    return nearest == objects.end() ? nullptr : *nearest;
}

void State_SeekTarget::ChangeTarget(const std::string& tag) {
    targetTag = tag;
    SeekTarget();
}

void State_SeekTarget::ChangeTarget(Ref<Object> newTarget) {
    target = newTarget;
    // Taking over the tag makes a later `SeekTarget` look for the same kind of object.
    if (target) targetTag = target->tag;
}

void State_SeekTarget::OnLazyUpdate(float) {
    if (!target) return;
    const Vec2 angles = RelativeAngles(airplane->Owner(), *target);
    // Yaw decides the horizontal side and pitch the vertical one. Each request is minus the
    // factor, 0 or the factor itself, however far off the target is.
    const int horizontal = cone.SideOf(angles.y), vertical = cone.SideOf(angles.x);
    airplane->SteerHorizontal(horizontal * randomSteerAngle);
    airplane->SteerVertical(vertical * randomSteerAngle);
    if (horizontal == 0 && vertical == 0 && Distance(airplane->Owner().Position(), target->Position()) < attackDistance)
        airplane->EngangeTarget(target);
}

void State_Attacking::Describe(Type<State_Attacking>& type) {
    type.Field<&State_Attacking::airplane>()
        .Field<&State_Attacking::cannonInterval>()
        .Min(0)
        .Field<&State_Attacking::missileInterval>()
        .Min(0)
        .Field<&State_Attacking::attackAngle>()
        .Field<&State_Attacking::desingageAngle>()
        .Field<&State_Attacking::missilePosTransf>()
        .Field<&State_Attacking::desingageDistance>()
        .Min(0)
        .Field<&State_Attacking::cannonDistance>()
        .Min(0)
        .Field<&State_Attacking::missileDistance>()
        .Min(0);
}
TALVORAN_COMPONENT(State_Attacking);

void State_Attacking::OnInit() {
    machineGunSnd = airplane->Get<AudioSource>();
    attackCone = Cone::OfWidth(attackAngle);
    desingageCone = Cone::OfWidth(desingageAngle);
    randomSteerAngle = Random::Range(0.5f, 1.f);
    // Without a launch point of its own, missiles leave from the object that holds this state.
    if (!missilePosTransf) missilePosTransf = Owner();
}

void State_Attacking::OnLazyUpdate(float) {
    if (!target || airplane->IsDead()) return Desingage();
    const Vec2 angles = RelativeAngles(airplane->Owner(), *target);
    // The angles are stored before the check below, because `CheckContinuePersue` reads them from
    // the fields.
    relX = angles.x;
    relY = angles.y;
    enemyDistance = Distance(airplane->Owner().Position(), target->Position());
    if (enemyDistance > desingageDistance || !CheckContinuePersue()) return Desingage();
    airplane->SteerHorizontal(attackCone.Correction(relY) * randomSteerAngle);
    airplane->SteerVertical(attackCone.Correction(relX) * randomSteerAngle);
}

// This tests the disengage cone, not the attack cone. With the disengage cone the wider one, a
// target between the two is steered back to instead of being given up.
bool State_Attacking::CheckContinuePersue() const {
    return desingageCone.SideOf(relY) == 0 && desingageCone.SideOf(relX) == 0;
}

void State_Attacking::StartAttack(Ref<Object> tgt) {
    target = tgt;
    StartAttack();
}

void State_Attacking::StartAttack() {
    if (airplane->IsDead()) return;
    StartRoutine("FireCannon", FireCannon());
    StartRoutine("FireMissile", FireMissile());
}

// Reached when the attack gives up, when a manoeuvre interrupts it and when the airplane is
// destroyed. The routines loop without end, so they stop only from outside.
void State_Attacking::StopAttack() {
    StopRoutine("FireCannon");
    StopRoutine("FireMissile");
    if (machineGunSnd) machineGunSnd->Stop();
}

void State_Attacking::Desingage() {
    StopAttack();
    airplane->DesingageTarget();
}

Routine State_Attacking::FireCannon() {
    while (true) {
        // The wait comes first, so the first bullet leaves one interval after the attack starts.
        co_await Seconds(cannonInterval);
        const bool inRange = enemyDistance < cannonDistance;
        if (inRange)
            AmmoPool::Instance()->PopEnemyBullet(airplane->Owner().Position(), airplane->Owner().Rotation(),
                                                 airplane->CurrentVelocity);
        // When these are equal, the sound already matches the firing. It is thus started and
        // stopped only on a change of range, not with every bullet.
        if (!machineGunSnd || machineGunSnd->IsPlaying() == inRange) continue;
        if (inRange)
            machineGunSnd->Play();
        else
            machineGunSnd->Stop();
    }
}

Routine State_Attacking::FireMissile() {
    while (true) {
        // The range is tested before the wait, unlike in `FireCannon`, so a missile can leave as
        // soon as the attack starts.
        if (enemyDistance < missileDistance) {
            MissilePool::Instance()->EnemyLaunch(MissilePool::Type::ENEMY_SIMPLE, *missilePosTransf, target,
                                                 airplane->velo);
            Seam<PilotRadio>::Get().PlayMessage(PilotRadio::Message::INCOMING_MISSILE);
        }
        co_await Seconds(missileInterval);
    }
}

void State_Maneuvering::Describe(Type<State_Maneuvering>& type) {
    type.Field<&State_Maneuvering::airplane>()
        .Field<&State_Maneuvering::maneuversList>()
        .Field<&State_Maneuvering::gainAltitude>();
}
TALVORAN_COMPONENT(State_Maneuvering);

// The manoeuvres get their airplane from this state, so it needs to be set only here.
void State_Maneuvering::Created() {
    for (const Ref<Maneuver>& maneuver : maneuversList) maneuver->airplane = airplane;
    gainAltitude->airplane = airplane;
}

void State_Maneuvering::ManouverGainAltitude(float targetAltitude) {
    gainAltitude->desiredAltitude = targetAltitude;
    // The callback sends the airplane back to seeking once the climb is done. It holds its own
    // reference to the airplane and does not depend on this state.
    gainAltitude->StartManouver([airplane = airplane] { airplane->ManeuverCompleted(); });
}

void ChangeTarget::Describe(Type<ChangeTarget>& type) {
    type.Field<&ChangeTarget::targets>().Field<&ChangeTarget::events>().Operation("ToggleTarget",
                                                                                  &ChangeTarget::ToggleTarget);
}
TALVORAN_COMPONENT(ChangeTarget);

void ChangeTarget::ToggleTarget() {
    if (targets.empty()) return;
    // The index moves before it is used, so three targets come in the order 1, 2, 0. The check for
    // an empty list also prevents a modulo by zero.
    index = (index + 1) % targets.Count();
    const Ref<Object> chosen = targets[index];
    // An empty entry uses up its turn, and the seekers keep their target.
    if (!chosen) return;
    for (const Ref<State_SeekTarget>& seeker : events)
        if (seeker) seeker->ChangeTarget(chosen);
    Log::Info("Toggled Target to: {}", chosen->name);
}

}  // namespace talvoran
