/*
 * Drops a bomb in two stages and damages the enemies around the point of impact. DropOut leaves
 * the body to physics for two seconds; then CalculateTrajectory lays a curve to the end point, and
 * a progress component drives SetNormPos along it and calls Impact at the end. The `exploded` flag
 * ties these together: it stops the movement, bars a second impact and tells DropOut that no glide
 * is wanted. Detonate shows the explosion and later puts the camera back and disables the bomb.
 */
#include "game/weapons/projectiles/Bomb.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Type.h"
#include "engine/system/Log.h"
#include "game/app/parts/NormProgressTime.h"
#include "game/enemies/DamageReceiver.h"
#include "game/flight/MoverController.h"
#include "game/weapons/projectiles/AirToGroundController.h"

namespace talvoran {

namespace {

// Metres.
constexpr float GlideReach = 3000;
constexpr float BlastDepth = 5;

}  // namespace

void Bomb::Describe(Type<Bomb>& type) {
    type.Base<MissileController>()
        .Field<&Bomb::camObj>()
        .Field<&Bomb::camHeigth>()
        .Field<&Bomb::explosionRadius>()
        .Min(0)
        .Field<&Bomb::animName>()
        .Field<&Bomb::animObj>()
        .Field<&Bomb::launchSound>()
        .Field<&Bomb::speed>()
        .Min(0);
}
TALVORAN_COMPONENT(Bomb);

void Bomb::Starter(Ref<Object> aimedAt, MissileTrail, float launchSpeed) {
    exploded = false;
    ShowBody(true);
    speed = launchSpeed;
    target = aimedAt;
    StartRoutine(DropOut());

    DisableProjectileCameras();
    lastActive = this;
    if (target) {
        // Detached, so that the camera stays above the target instead of falling with the bomb;
        // DisableCamera attaches it again.
        camObj->SetParent(nullptr);
        camObj->SetPosition(target->Position() + Axis::Up * (target->Position().y + camHeigth));
        camObj->SetEuler({90, 0, 0});
    }
    camObj->SetActive(bool(target));
}

void Bomb::DisableProjectileCameras() {
    if (lastActive) lastActive->DisableCamera();
    if (AirToGroundController::lastActive) AirToGroundController::lastActive->DisableCamera();
}

void Bomb::DisableCamera() {
    camObj->SetActive(false);
    camObj->SetParent(Owner());
    camObj->SetLocalPosition({});
}

void Bomb::SetFalling(bool falling) {
    Body& body = *Get<Body>();
    body.useGravity = falling;
    body.isKinematic = !falling;
    // The fall begins with the aircraft's velocity, and the glide with none, since the curve sets
    // the position from then on.
    body.velocity = falling ? MoverController::RigidbodyInstance->velocity : Vec3();
}

void Bomb::RewindClip() {
    animObj->Stop();
    animObj->Sample(animName, 0);
}

Routine Bomb::DropOut() {
    Get<AudioSource>()->PlayOneShot(launchSound);
    SetFalling(true);
    RewindClip();
    co_await Seconds(0.5f);
    animObj->Play(animName);
    co_await Seconds(1.5f);
    SetFalling(false);
    // The bomb may have struck something during the fall, in which case Detonate is already
    // running.
    if (exploded) {
        co_await Seconds(1);
        DisableCamera();
    } else {
        CalculateTrajectory();
    }
}

void Bomb::CalculateTrajectory() {
    _startPos = Owner().Position();
    _endPos = target ? target->Position() : GetRayEndPosition(MoverController::Instance()->Owner().Forward());
    // A bomb from a standing aircraft must still arrive.
    const float glideSpeed = std::max(speed, 1.f);
    const float timeToHit = Distance(_startPos, _endPos) / glideSpeed;
    const float half = timeToHit / 2;
    // The control point of the curve is the middle of the straight line, lowered by gravity. Over
    // 600 m at 100 m/s, `half` is 3 s, so the point lies 300 m along and, with gravity at 10 m/s²,
    // 90 m down.
    _midPos = _startPos + Normalized(_endPos - _startPos) * glideSpeed * half + Physics::Gravity * half * half;
    // Keeps the curve from dipping below the end point when the bomb starts above it.
    _midPos.y = std::max(_midPos.y, _endPos.y);

    SetupNormProgress();
    _normProgress->time = timeToHit;
    _normProgress->Begin(false);
}

// The number of the bomb's layer serves as the mask, so that number must have the ground's bit set.
Vec3 Bomb::GetRayEndPosition(Vec3 dir) const {
    if (const auto hit = Physics::Raycast(_startPos, dir, GlideReach, LayerMask(Owner().layer))) return hit->point;
    // With nothing hit, the end is put at height 0. A level direction gives the full 3000 m, a
    // steeper one less: an x of 0.6 gives 1800 m along x.
    return {_startPos.x + dir.x * GlideReach, 0, _startPos.z + dir.z * GlideReach};
}

void Bomb::SetupNormProgress() {
    // The bomb is used again, and a second subscription would call the handlers twice.
    if (_normProgress) return;
    _normProgress = Owner().Add<NormProgressFixedTime>();
    _normProgress->SetupEvents();
    _normProgress->onChanged.Subscribe(this, &Bomb::SetNormPos);
    _normProgress->onReachedOne.Subscribe(this, &Bomb::Impact);
}

void Bomb::SetNormPos(float t) {
    if (exploded) return;
    // A quadratic Bézier curve: halfway, the start and the end count a quarter each and the
    // control point a half.
    Owner().SetPosition((1 - t) * (1 - t) * _startPos + 2 * (1 - t) * t * _midPos + t * t * _endPos);
}

void Bomb::Impact() {
    if (exploded) return;
    exploded = true;
    // An impact during the first fall comes before the component has been made.
    if (_normProgress) _normProgress->SetEnabled(false);
    RewindClip();
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(Owner().Position() - Axis::Up * BlastDepth, explosionRadius)) {
        if (!collider || collider->Owner().tag != "Enemy") continue;
        if (const auto receiver = collider->Get<DamageReceiver>()) receiver->ApplyDamage(damage);
    }
    StartRoutine(Detonate());
}

Routine Bomb::Detonate() {
    ShowBody(false);
    ExplosionPool::Instance()->Explode(ExplosionPool::ExplosionType::huge, Owner().Position());
    co_await Seconds(2);
    DisableCamera();
    Disable();
    Log::Info("Returned Bomb");
}

}  // namespace talvoran
