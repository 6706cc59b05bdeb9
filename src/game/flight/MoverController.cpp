/*
 * Flies the physics body: Frame turns the stick into eased steering values, and Step turns those
 * into velocity and rotation. The boost routines change throttle, which Step uses as the speed,
 * while boostState decides whether StartBoost and StopBoost may act. Another routine measures the
 * altitude, and where the check is on, Frame lifts an aircraft that comes too low, at the price of
 * damage. Started has to run first, because it copies the aircraft's figures.
 */
#include "game/flight/MoverController.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Type.h"
#include "game/app/StateKeeper.h"
#include "game/core/Seam.h"
#include "game/flight/AirplaneMotion.h"
#include "game/flight/FlightControls.h"
#include "game/flight/FlightDisplay.h"
#include "game/flight/MissionInFlight.h"
#include "game/flight/PlaneManager.h"

namespace talvoran {

namespace {

Difficult MissionDifficulty() { return Seam<MissionInFlight>::Get().Difficulty(); }

/// A stick that has been let go returns gradually, until it is nearly there.
float EaseRelease(float now, float last, float step) {
    // A deflected stick counts at once; only the release is eased. From 0.5 with a step of 0.1 the
    // value falls to 0.4, 0.3 and so on, and drops to 0 once it is within 0.08.
    return now == 0 && std::abs(last) > 0.08f ? last - Sign(last) * step : now;
}

void ShrinkBoostIcon(float seconds) { Seam<FlightDisplay>::Get().ShrinkBoost(seconds); }

}  // namespace

void MoverController::Describe(Type<MoverController>& type) {
    type.Order(11)
        .Field<&MoverController::altitudeMask>()
        .Field<&MoverController::boostAudio>()
        .Field<&MoverController::minAltitudeBounce>()
        .Field<&MoverController::addedAltitudeBounce>()
        .Field<&MoverController::xAngleBounce>()
        .Field<&MoverController::bounceDamageNormalizedEasy>()
        .Range(0, 1)
        .Field<&MoverController::bounceDamageNormalizedMedium>()
        .Range(0, 1)
        .Field<&MoverController::ShouldCheckAltitude>()
        .Property("IsStart", &MoverController::IsStart, &MoverController::SetIsStart)
        .Operation("SetCruiseSpeed", &MoverController::SetCruiseSpeed)
        .Operation("StoreStartTransf", &MoverController::StoreStartTransf)
        .Operation("ResetTransf", &MoverController::ResetTransf)
        .Operation("ResetDirection", &MoverController::ResetDirection)
        .Operation("StartBoost", &MoverController::StartBoost)
        .Operation("StopBoost", &MoverController::StopBoost)
        .Operation("ResetBoost", &MoverController::ResetBoost)
        .Operation("CameraChanged", &MoverController::CameraChanged)
        .Operation("ReactivateAltitudeMeasurement", &MoverController::ReactivateAltitudeMeasurement);
}
TALVORAN_COMPONENT(MoverController);

void MoverController::Created() {
    body = Get<Body>();
    if (RegisterIfFirst()) RigidbodyInstance = body;
}

void MoverController::Started() {
    airplane = PlaneManager::Instance()->Airplane();
    // normalSpeed keeps the cruising speed that BoostFade and ResetBoost return to, while throttle
    // moves.
    throttle = normalSpeed = airplane->speed;
    maxBoost = airplane->boostSpeed;
    boostTime = airplane->boostTime;
    boostCooldown = airplane->boostCooldown;
    boostAccel = airplane->boostAccel;
    agility = airplane->agility;
    StoreStartTransf();
    CheckControls();
    ReactivateAltitudeMeasurement();
    // In a landing scene the bounce would keep the aircraft from ever reaching the ground.
    ShouldCheckAltitude = !Seam<MissionInFlight>::Get().IsLandingScene() && StateKeeper::UseAvoidGroundCollision() &&
                          MissionDifficulty() < Difficult::HARD;
}

void MoverController::SetIsStart(bool flying) {
    isStart = flying;
    // While it is kinematic, forces and contacts do not move the body.
    if (body) body->isKinematic = !flying;
}

void MoverController::StoreStartTransf() {
    startPos = Owner().Position();
    startRot = Owner().Rotation();
}

void MoverController::ResetTransf() {
    Owner().SetPosition(startPos);
    Owner().SetRotation(startRot);
    // The last reading was taken at the crash.
    MeasureAltitude();
}

void MoverController::ResetDirection() {
    // The controls are centred too, or the next Frame would read the old deflection again.
    Seam<FlightControls>::Get().Reset();
    yaw = pitch = row = 0;
}

void MoverController::CheckControls() {
    const StateKeeper& settings = StateKeeper::Instance();
    invertY = settings.invertY;
    advancedControl = settings.advancedControls;
    if (advancedControl) easing = 5;
}

void MoverController::Frame() {
    FlightControls& controls = Seam<FlightControls>::Get();
    Vec2 stick = controls.Axes();
    if (StateKeeper::Instance().mmcontrol == MovementControl::TouchPad) {
        const Vec2 joystick = controls.TouchJoystick();
        stick = {MathUtils::MaxAbs(joystick.x, stick.x), MathUtils::MaxAbs(joystick.y, stick.y)};
    }
    const float easingFactor = Time::Delta() * float(easing);
    // Roll follows the stick without easing. Only the advanced steering uses it; yaw takes the
    // same axis, eased.
    row = stick.x;
    yaw = EaseRelease(stick.x, yaw, easingFactor);
    pitch = EaseRelease(invertY ? -stick.y : stick.y, pitch, easingFactor);

    // No new reading comes while time stands still, so the aircraft would rise without end.
    if (ShouldCheckAltitude && groundBelow && altitude < minAltitudeBounce && Time::Delta() > 0) ResetAltitude();
}

void MoverController::Step() {
    if (!isStart) return;
    const float zRotation = Owner().Euler().z;
    // The velocity is set anew each step, so the aircraft flies where its nose points, whatever a
    // collision did to its speed. The turn made below takes effect on it in the next step.
    body->velocity = Owner().Forward() * throttle;
    if (advancedControl)
        SteerAdvanced(zRotation);
    else
        SteerSimple(zRotation);
}

void MoverController::SteerAdvanced(float zRotation) {
    // An agility of 45 gives a factor of 1: full stick then pitches by 2 degrees and rolls by 5.
    // These are degrees per physics step, not per second, so another step length would change the
    // handling.
    const float agilityFactor = agility / 45;
    Owner().Rotate(Vec3(2 * pitch, 0, -5 * row) * agilityFactor);
    // The bank alone turns the heading here, about the world's vertical axis.
    Owner().Rotate(Vec3(0, -1.5f * agilityFactor * NormalizedYawAngle(zRotation), 0), Space::World);
}

void MoverController::SteerSimple(float zRotation) {
    const float turn = agility * Time::Delta();
    const bool stickCentred = std::abs(pitch) < 0.3f && std::abs(yaw) < 0.3f;
    // Near the stick's centre the aircraft levels itself the shorter way: from 30 degrees down to
    // 0, from 330 up to 360. With an agility of 60 and a step of 0.02 s that is 0.96 degrees a
    // step. The gap of 5 degrees on either side keeps it from rocking around level.
    if (stickCentred && zRotation > 5 && zRotation < 355)
        Owner().Rotate(Vec3(0, 0, (zRotation >= 180 ? 0.8f : -0.8f) * turn));
    else
        Owner().Rotate((pitch * Owner().Right() + yaw * Owner().Up()) * turn, Space::World);
}

void MoverController::ReactivateAltitudeMeasurement() {
    // Keeps a second call from leaving two measuring loops running.
    StopRoutine("WatchAltitude");
    StartRoutine("WatchAltitude", WatchAltitude());
}

void MoverController::MeasureAltitude() {
    const auto hit = Physics::Raycast(Owner().Position(), -Axis::Up, 15000, altitudeMask);
    // Altitude is also 0 when the ray finds nothing, so groundBelow has to be tested before
    // altitude is compared.
    groundBelow = hit.has_value();
    altitude = hit ? hit->distance : 0;
}

Routine MoverController::WatchAltitude() {
    for (;;) {
        MeasureAltitude();
        co_await Seconds(0.1f);
    }
}

void MoverController::ResetAltitude() {
    AirplaneMotion& motion = *AirplaneMotion::Instance();
    motion.ApplyNormalizedDamage(MissionDifficulty() == Difficult::EASY ? bounceDamageNormalizedEasy
                                                                        : bounceDamageNormalizedMedium);
    Owner().SetLocalPosition(Owner().LocalPosition() + Axis::Up * addedAltitudeBounce);
    // Sets the nose to a fixed angle and levels the wings, but keeps the heading.
    Owner().SetLocalEuler({xAngleBounce, Owner().LocalEuler().y, 0});
    ResetBoost();
    ResetDirection();
    // Has to follow the damage, which would otherwise be ignored. It also keeps further lifts,
    // made before the next altitude reading, from costing life again.
    motion.SetTemporalyInvencibility(1);
}

// The contact point is not used: the body goes straight up by 80 and turns back by its present
// pitch.
void MoverController::Bounce(Vec3) {
    Owner().Translate(Axis::Up * 80.f, Space::World);
    Owner().Rotate(Vec3(-Owner().Euler().x, 0, 0));
}

void MoverController::StartBoost() {
    // A boost that was let go early may be taken up again while it fades, from the speed it still
    // has; one in cooldown may not.
    if (boostState != BoostStates::READY && boostState != BoostStates::FADING) return;
    // Otherwise both routines would run at once, one raising the throttle and the other lowering
    // it.
    StopRoutine("BoostFade");
    boostState = BoostStates::BOOSTING;
    StartRoutine("BoostStart", BoostStart());
}

void MoverController::StopBoost() {
    // After a full boost the state is already COOLDOWN, so letting go of the button then changes
    // nothing.
    if (boostState != BoostStates::BOOSTING) return;
    StopRoutine("BoostStart");
    StartRoutine("BoostFade", BoostFade());
}

void MoverController::Accelerate(float direction) {
    // From a normal speed of 100 to a top speed of 200, a throttle of 150 gives 0.5. The cameras
    // and the streaks both get the value from before this frame's change.
    const float progress = InverseLerp(normalSpeed, maxBoost, throttle);
    Seam<FlightDisplay>::Get().SetAirplaneCamsFOV(progress);
    throttle += direction * boostAccel * Time::Delta();
    Seam<FlightDisplay>::Get().SetSpeedEffect(progress);
}

Routine MoverController::BoostStart() {
    if (const Ref<AudioSource> audio = Get<AudioSource>(); audio && StateKeeper::Instance().soundOn) {
        audio->clip = boostAudio;
        audio->Play();
    }
    airplane->StartBoost();
    // CameraChanged measures the progress of the boost from this speed.
    lastThrottle = throttle;
    while (throttle < maxBoost) {
        Accelerate(1);
        co_await EndOfFrame();
    }
    // The last frame may have overshot the top speed.
    throttle = maxBoost;
    airplane->TrailOn();
    Seam<FlightDisplay>::Get().GrowBoost(boostTime);
    co_await Seconds(boostTime);
    // Set before the fade starts, because BoostFade tells a boost that ran its full time from one
    // let go early by this state.
    boostState = BoostStates::COOLDOWN;
    StartRoutine("BoostFade", BoostFade());
}

Routine MoverController::BoostFade() {
    if (boostState != BoostStates::COOLDOWN) {
        boostState = BoostStates::FADING;
        ShrinkBoostIcon(2);
    }
    airplane->EndBoost();
    while (throttle > normalSpeed) {
        Accelerate(-1);
        co_await EndOfFrame();
    }
    Seam<FlightDisplay>::Get().ResetCurrentCamFov();
    throttle = normalSpeed;
    airplane->TrailOff();
    // Only a boost that ran its full time has to wait, and the wait begins once the speed is back
    // to normal. One let go early is ready at this point.
    if (boostState == BoostStates::COOLDOWN) {
        ShrinkBoostIcon(boostCooldown);
        co_await Seconds(boostCooldown);
    }
    boostState = BoostStates::READY;
}

void MoverController::ResetBoost() {
    // Both routines have to end first, or they would go on changing the throttle and state set
    // below.
    StopRoutine("BoostStart");
    StopRoutine("BoostFade");
    // Asked before boostState is set to READY below.
    if (IsBoosting()) ShrinkBoostIcon(0.1f);
    Seam<FlightDisplay>::Get().SetAirplaneCamsFOV(0);
    Seam<FlightDisplay>::Get().SetSpeedEffect(0);
    airplane->ResetBoost();
    throttle = normalSpeed;
    airplane->TrailOff();
    boostState = BoostStates::READY;
}

void MoverController::CameraChanged() {
    // Brings a newly chosen camera to the present width of view. With a boost begun at 100 and a
    // top speed of 200, a throttle of 175 gives 0.75.
    if (IsBoosting()) Seam<FlightDisplay>::Get().SetCurrentCamFov(InverseLerp(lastThrottle, maxBoost, throttle));
}

}  // namespace talvoran
