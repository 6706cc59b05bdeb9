/*
 * Fires bursts with two routines that share the flag shoot. One checks the distance twice a second
 * and starts or ends a burst; the other aims and fires until the flag is cleared, the target is
 * lost or the gunner dies. Prepare finds the target and parts that they use.
 */
#include "game/enemies/GunnerAI.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "game/enemies/DamageReceiver.h"
#include "game/enemies/paths/PathFollower.h"
#include "game/weapons/pools/AmmoPool.h"

namespace talvoran {

namespace {

constexpr float CheckInterval = 0.5f;  ///< seconds
constexpr float FiringArc = 60;        ///< degrees to either side

}  // namespace

void GunnerAI::Prepare(std::string_view targetTag) {
    SearchTarget(targetTag);
    damageReceiver = Get<DamageReceiver>();
    pathF = Get<PathFollower>();
}

void GunnerAI::CopyPathVelocity() {
    if (pathF) CurrentVelocity = pathF->CurrentVelocity;
}

void GunnerAI::StopBurst() {
    shoot = false;
    StopRoutine("Shoot");
    if (const Ref<AudioSource> sound = machinegun ? machinegun->Get<AudioSource>() : nullptr) sound->Stop();
}

Routine GunnerAI::CheckDistance() {
    while (!target) co_await NextFrame();
    while (true) {
        // Range is looked at only here, so a burst can go on for about half a second after the
        // target has left.
        co_await Seconds(CheckInterval);
        if (IsDead()) break;
        const bool inRange = IsTargetWithin(shootDistance);
        if (inRange && !shoot) {
            RestartRoutine("Shoot", Shoot());
            if (const auto sound = machinegun->Get<AudioSource>()) sound->Play();
        } else if (!inRange && shoot) {
            // Cleared before the call, so that Shoot ends at its next pass even if an override
            // does not stop it.
            shoot = false;
            TargetLeftRange();
        }
    }
    StopBurst();
}

Routine GunnerAI::Shoot() {
    shoot = true;
    for (int pass = 0; shoot && target && !IsDead(); ++pass) {
        machinegun->LookAt(AimPoint(pass));
        // With a heading of 30, an aim of 80 is 50 off and fires; one of 100 is 70 off, so the gun
        // turns but holds its fire.
        const Vec3 aim = machinegun->Euler();
        // The difference is not wrapped, so the arc ends at north.
        if (std::abs(aim.y - Owner().Euler().y) < FiringArc) {
            const Vec3 spread{Random::Range(-accuracy, accuracy), Random::Range(-accuracy, accuracy), 0};
            AmmoPool::Instance()->PopEnemyBullet(machinegun->Position(), Euler(aim + spread), CurrentVelocity);
        }
        co_await Seconds(shootInterval);
    }
}

}  // namespace talvoran
