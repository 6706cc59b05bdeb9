/*
 * Moves the player's visible aircraft after the physics body, tilts the model under it and keeps
 * the life that hits take away. Contacts, ray-cast hits and scene operations all pass their damage
 * through ApplyDamage, which starts smoke or fire and calls Dead at zero life. Dead switches this
 * object and MoverController off, and Reset switches both on again and restores life, place, boost
 * and weapons. The smoke routine, the fire and the blinking of a short invincibility share the
 * same effects, so ShowModel restarts those from the flags. Started has to run before any banking,
 * because it fetches the aircraft and its model.
 */
#include "game/flight/AirplaneMotion.h"

#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Type.h"
#include "game/app/StateKeeper.h"
#include "game/core/Seam.h"
#include "game/flight/FlightDisplay.h"
#include "game/flight/MissionInFlight.h"
#include "game/flight/MoverController.h"
#include "game/flight/PilotRadio.h"
#include "game/flight/PlaneManager.h"
#include "game/weapons/AirplaneCombat.h"
#include "game/weapons/WeaponManager.h"
#include "game/weapons/pools/ExplosionPool.h"
#include "game/weapons/targeting/LockTarget.h"

namespace talvoran {

namespace {

// The model hangs upside down in a holder that is upside down too, so that its roll eases about 180 degrees and
// never has to cross from 360 to 0.
constexpr Vec3 Level{0, 0, 180};

// Both limits are points of life, not shares of totalLife. An aircraft with 200 points that drops
// to 80 smokes, and one that drops to 25 burns.
constexpr float SmokingLife = 90;
constexpr float BurningLife = 25;

}  // namespace

void AirplaneMotion::Describe(Type<AirplaneMotion>& type) {
    type.Order(12)
        .Field<&AirplaneMotion::target>()
        .Field<&AirplaneMotion::damp>()
        .Min(0)
        .Field<&AirplaneMotion::metalHit>()
        .Field<&AirplaneMotion::damageSmoke>()
        .Field<&AirplaneMotion::damageFire>()
        .Field<&AirplaneMotion::groundHitParticle>()
        .Field<&AirplaneMotion::hitParticleRange>()
        .Field<&AirplaneMotion::groundHitSound>()
        .Field<&AirplaneMotion::isLanded>()
        .Operation("ApplyDamage", &AirplaneMotion::ApplyDamage)
        .Operation("ApplyNormalizedDamage", &AirplaneMotion::ApplyNormalizedDamage)
        .Operation("PlaneHit", &AirplaneMotion::PlaneHit)
        .Operation("MetalHit", &AirplaneMotion::MetalHit)
        .Operation("AddSmoke", &AirplaneMotion::AddSmoke)
        .Operation("SetTemporalyInvencibility", &AirplaneMotion::SetTemporalyInvencibility)
        .Operation("SetRotationForDir", &AirplaneMotion::SetRotationForDir)
        .Operation("ResetPlanePosition", &AirplaneMotion::ResetPlanePosition)
        .Operation("RestoreLife", &AirplaneMotion::RestoreLife)
        .Operation("Dead", &AirplaneMotion::Dead)
        .Operation("Reset", &AirplaneMotion::Reset)
        .Operation("HitSmoke", [](AirplaneMotion& self) { self.StartRoutine(self.HitSmoke()); });
}
TALVORAN_COMPONENT(AirplaneMotion);

void AirplaneMotion::Created() {
    // Muting the sources here, when sound is off, spares PlaneHit from checking the setting each
    // time it plays one.
    if (!RegisterIfFirst() || StateKeeper::Instance().soundOn) return;
    for (const Ref<AudioSource>& source : {Get<AudioSource>(), groundHitSound})
        if (source) source->mute = true;
}

void AirplaneMotion::Started() {
    JumpToBody();  // a scene places only the body

    PlaneManager& catalogue = *PlaneManager::Instance();
    airplane = catalogue.Airplane();
    airplane->ShowLandingGears(false);
    Object& holder = catalogue.Owner();
    holder.SetParent(Owner());
    holder.SetLocalPosition({0, 0, catalogue.AdjustedVectorPos().z});
    holder.SetLocalEuler(Level);
    animatedFollower = airplane->Owner();
    animatedFollower->SetLocalPosition({});
    animatedFollower->SetLocalEuler(Level);
    // As children of the model the effects bank with it, but they also stop whenever it is hidden
    // (see ShowModel).
    for (const Ref<ParticleSystem>& effect : {damageSmoke, damageFire, groundHitParticle, metalHit})
        effect->Owner().SetParent(animatedFollower);

    life = totalLife = airplane->defense;
    // Needs animatedFollower, which it levels when the advanced controls are on.
    CheckControls();
    // Frees the body from its kinematic state and lets MoverController::Step steer it, so it comes
    // last.
    MoverController::Instance()->SetIsStart(true);
}

void AirplaneMotion::JumpToBody() {
    Owner().SetPosition(target->Position());
    Owner().SetRotation(target->Rotation());
    Owner().Teleported();
}

// With the advanced controls the body itself rolls and Step no longer banks the model, so any bank
// left over is cleared once here.
void AirplaneMotion::CheckControls() {
    advancedControls = StateKeeper::Instance().advancedControls;
    if (!advancedControls) return;
    animatedFollower->SetLocalEuler(Level);
    animatedFollower->SetLocalPosition({});
}

void AirplaneMotion::Step() {
    // With damp at 20 and a step of 0.02 s, the share is 0.4: an aircraft 10 m behind the body
    // moves 4 m, which gives a CurrentVelocity of 200 m/s. The velocity has to be taken before the
    // position is overwritten.
    const Vec3 nextPosition = Lerp(Owner().Position(), target->Position(), Time::Delta() * damp);
    CurrentVelocity = (nextPosition - Owner().Position()) / Time::Delta();
    Owner().SetPosition(nextPosition);
    Owner().SetRotation(target->Rotation());

    const MoverController& mover = *MoverController::Instance();
    lastThrottle = mover.throttle;
    if (mover.IsStart() && !advancedControls) Bank(mover.Yaw());
}

void AirplaneMotion::Bank(float turn) {
    // 180 is level. A turn of 0.5 aims at 155 degrees and a turn of 1 at 130; the limits of 120
    // and 240 are reached only beyond a turn of 1.2.
    const float roll = std::abs(turn) <= 0.01f ? 180 : Clamp(180 - 50 * turn, 120.f, 240.f);
    const float rate = airplane->agility * Time::Delta();
    Object& model = *animatedFollower;
    // Roll and offset are eased, not set. With an agility of 45 and a step of 0.02 s, rate is 0.9,
    // so the roll closes 9% of its gap and the offset 4.5%.
    model.SetLocalEuler(Lerp(model.LocalEuler(), {0, 0, roll}, rate * 0.1f));
    model.SetLocalPosition(Lerp(model.LocalPosition(), {6 * turn, -2 * std::abs(turn), 0}, rate * 0.05f));
}

// For a direction of length 1 the product is 1 straight to the right, -1 to the left and 0 ahead,
// the same range as the stick's yaw. A longer vector would bank the model further.
void AirplaneMotion::SetRotationForDir(Vec3 dir) { Bank(Dot(dir, Owner().Right())); }

void AirplaneMotion::ResetPlanePosition() {
    animatedFollower->SetLocalEuler(Level);
    airplane->SetEnabled(false);
}

// isLanded starts as true, so no stall is reported until it has been cleared.
bool AirplaneMotion::IsStall() const { return !isLanded && MoverController::Instance()->throttle < 75; }

// Only CollisionRayCast stamps lastHitted; a physics contact does not. Angles run from 0 to 360,
// so a dive of 60 degrees reads 60 and counts, while a climb of 20 degrees reads 340 and does not.
bool AirplaneMotion::HasDivedDown() const {
    if (Time::Now() - lastHitted < 2) return true;
    const float pitch = Owner().Euler().x;
    Log::Info("Rot: {}", pitch);
    return pitch > 45 && pitch < 92;
}

void AirplaneMotion::ApplyDamage(float damage) {
    // The test on life keeps a wreck from dying twice when several hits land together.
    if (life <= 0 || tempInv) return;
    life -= damage;
    FlightDisplay& display = Seam<FlightDisplay>::Get();
    display.PlayerDamaged();
    display.CameraShake(0.5f);
    // A deadly hit still shakes the camera, but returns before the radio message and the smoke.
    if (life <= 0) return Dead();

    using Message = PilotRadio::Message;
    Seam<PilotRadio>::Get().PlayMessage(life < 0.5f * totalLife ? Message::PLANE_HIT_HARD : Message::PLANE_HIT);
    if (life <= BurningLife) {
        // The timed routine has to end first, because it would stop damageSmoke when its time ran
        // out, and the smoke of a burning aircraft stays until RestoreLife.
        StopTimedSmoke();
        burning = true;
        damageSmoke->Play();
        damageFire->Play();
    } else if (life < SmokingLife) {
        AddSmoke(damage > 10 ? 5 : 0.5f);
    }
}

void AirplaneMotion::PlaneHit() {
    ApplyNormalizedDamage(0.5f);
    groundHitSound->Play();
}

// Ground and water cost exactly the life that is left, so they bring it to 0 and end in Dead,
// unless the aircraft is invincible. Anything else costs half of totalLife, so a second such hit
// destroys an aircraft that was whole before the first.
void AirplaneMotion::Strike(const Collider& other) {
    const std::string& tag = other.Owner().tag;
    if (tag == "Terrain" || tag == "water")
        ApplyDamage(life);
    else
        PlaneHit();
}

void AirplaneMotion::Collided(const Contact& contact) {
    MoverController::Instance()->Bounce(contact.point);
    Strike(*contact.collider);
}

void AirplaneMotion::CollisionRayCast(Collider& other) {
    Strike(other);
    lastHitted = Time::Now();
}

void AirplaneMotion::MetalHit() {
    Vec3 offset;
    // Each axis is drawn on its own, so the sparks fill a box around the model's centre, not a
    // sphere.
    for (int axis = 0; axis < 3; ++axis) offset[axis] = Random::Range(-hitParticleRange[axis], hitParticleRange[axis]);
    metalHit->Owner().SetLocalPosition(offset);
    metalHit->Play();
}

// While smoke is showing, the seconds are added to the running total. A second call of 5 s made 2
// s into the first lets the smoke end after 10 s, because the loop in TimedSmoke reads smokeTime
// anew each frame.
void AirplaneMotion::AddSmoke(float seconds) {
    smokeTime += seconds;
    if (!isEmitting) StartRoutine("TimedSmoke", TimedSmoke());
}

Routine AirplaneMotion::TimedSmoke() {
    isEmitting = true;
    damageSmoke->Play();
    for (float timer = 0; timer < smokeTime; timer += Time::Delta()) co_await EndOfFrame();
    damageSmoke->Stop();
    // Without this, isEmitting would stay set and the next AddSmoke would start no routine.
    StopTimedSmoke();
}

// Ends the routine and its bookkeeping but leaves damageSmoke playing; callers that want it out
// stop it themselves.
void AirplaneMotion::StopTimedSmoke() {
    StopRoutine("TimedSmoke");
    isEmitting = false;
    smokeTime = 0;
}

Routine AirplaneMotion::HitSmoke() {
    damageSmoke->Play();
    co_await Seconds(groundHitParticle->duration);
    damageSmoke->Stop();
}

void AirplaneMotion::RestoreLife() {
    life = totalLife;
    // The flags go down along with the effects, or the next ShowModel would light them again.
    burning = false;
    StopTimedSmoke();
    damageSmoke->Stop();
    damageFire->Stop();
}

// A call during a running invincibility is ignored and does not lengthen it.
void AirplaneMotion::SetTemporalyInvencibility(float seconds) {
    if (!tempInv) StartRoutine(Invincibility(seconds));
}

Routine AirplaneMotion::Invincibility(float seconds) {
    tempInv = true;
    int toggles = 0;
    // The count starts at 0, so the model is hidden first and then changes every 0.1 s: one second
    // gives about ten changes.
    for (float elapsed = 0; elapsed < seconds; elapsed += 0.1f) {
        // The cockpit camera rides on the model, and would go out with it.
        ShowModel(toggles++ % 2 == 1 || Seam<FlightDisplay>::Get().InCockpit());
        co_await Seconds(0.1f);
    }
    // The last change may have left the model hidden.
    ShowModel(true);
    airplane->ResetEngineFlame();
    tempInv = false;
}

void AirplaneMotion::ShowModel(bool show) {
    animatedFollower->SetActive(show);
    if (!show) return;
    // Hiding the model has stopped the effects on it.
    if (burning || isEmitting) damageSmoke->Play();
    if (burning) damageFire->Play();
}

void AirplaneMotion::Dead() {
    // Dead can also be called directly, and a hit may have taken life below 0.
    life = 0;
    if (const Ref<ExplosionPool> pool = ExplosionPool::Instance())
        pool->Explode(ExplosionPool::ExplosionType::huge, Owner().Position(), Impact::Crash);
    Seam<MissionInFlight>::Get().Dead();
    MoverController::Instance()->SetEnabled(false);
    Seam<FlightDisplay>::Get().PlayerDead();
    // Comes last, since switching the object off ends its routines.
    Owner().SetActive(false);
}

void AirplaneMotion::Reset() {
    // Going down ends the routines, and may have cut a blink short.
    if (!Owner().IsActiveSelf()) {
        // The routine that would have cleared the flag is gone, so the aircraft would stay
        // invincible for good.
        tempInv = false;
        animatedFollower->SetActive(true);
    }
    Owner().SetActive(true);
    RestoreLife();

    // ResetTransf has to put the body back at its start before JumpToBody copies its place, or the
    // aircraft would reappear where it went down.
    MoverController& mover = *MoverController::Instance();
    mover.SetEnabled(true);
    mover.ResetDirection();
    mover.ResetTransf();
    JumpToBody();
    mover.ResetBoost();
    Seam<FlightDisplay>::Get().ResetCameras();

    if (const Ref<LockTarget> lock = LockTarget::Instance()) lock->Reset();
    WeaponManager::Instance()->SetAirplaneMax(*airplane);
    Seam<FlightDisplay>::Get().ResetHUD();
    AirplaneCombat::Instance()->Reset();
}

}  // namespace talvoran
