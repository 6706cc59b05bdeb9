/*
 * Runs the player's cannon as a routine that begins on a press and ends on release, with one
 * bullet from AmmoPool per step. StartShooting and StopShooting switch the muzzles, the sound and
 * the routine together. PresetGunAudio puts its own clip and volume on the sound source of a gun
 * above it, and AutoMachineGun fires the same bullets on a timer of its own.
 */
#include "game/weapons/MachineGun.h"

#include "engine/input/Input.h"
#include "engine/scene/Type.h"
#include "engine/system/Time.h"
#include "game/core/Seam.h"
#include "game/flight/Airplane.h"
#include "game/flight/AirplaneMotion.h"
#include "game/flight/FlightDisplay.h"
#include "game/flight/PlaneManager.h"
#include "game/weapons/Sound.h"
#include "game/weapons/pools/AmmoPool.h"

namespace talvoran {

namespace {

// The aircraft's velocity goes with each bullet, for AutoMachineGun too, so the motion instance
// must exist whenever either fires.
void FireFrom(const Object& muzzle) {
    AmmoPool::Instance()->PopPlayerBullet(muzzle.Position(), muzzle.Rotation(),
                                          AirplaneMotion::instance->CurrentVelocity);
}

}  // namespace

void MachineGun::Describe(Type<MachineGun>& type) {
    type.Order(15)
        .Field<&MachineGun::fireRate>()
        .Min(0)
        .Operation("StartShooting", &MachineGun::StartShooting)
        .Operation("StopShooting", &MachineGun::StopShooting);
}
TALVORAN_COMPONENT(MachineGun);

void MachineGun::Started() {
    gunAudio = MutedBySettings(Owner().FindChild("MachinegunAudio")->Get<AudioSource>());
    canonPositions = PlaneManager::Instance()->Airplane()->cannonPos;
    ShowMuzzles(false);
}

void MachineGun::Frame() {
    // A press needs running time but a release does not; otherwise a button let go during a pause
    // would leave the gun firing afterwards.
    if (Input::Pressed("MachineGun") && Time::Scale() > 0) StartShooting();
    if (Input::Released("MachineGun")) StopShooting();
}

void MachineGun::ShowMuzzles(bool shown) {
    for (const Ref<Object>& muzzle : canonPositions)
        if (muzzle) muzzle->SetActive(shown);
}

void MachineGun::StartShooting() {
    ShowMuzzles(true);
    gunAudio->Play();
    StartRoutine("Fire", Fire());
}

void MachineGun::StopShooting() {
    ShowMuzzles(false);
    // Disabled also calls this, possibly before Started has set the source.
    if (gunAudio) gunAudio->Stop();
    StopRoutine("Fire");
}

Routine MachineGun::Fire() {
    // Read once per burst: 20 shots per second give 0.05 seconds, and a changed rate takes effect
    // at the next start.
    const float interval = 1 / fireRate;
    for (int i = 0;; ++i) {
        // With two muzzles, `i` runs 0, 1, then 2 wraps to 0.
        if (i >= canonPositions.Count()) i = 0;
        FireFrom(*canonPositions[i]);
        Seam<FlightDisplay>::Get().HandleMachineGunShotFired();
        co_await Seconds(interval);
    }
}

void PresetGunAudio::Describe(Type<PresetGunAudio>& type) {
    type.Field<&PresetGunAudio::audioGun>().Field<&PresetGunAudio::volume>().Range(0, 1);
}
TALVORAN_COMPONENT(PresetGunAudio);

// The gun sets its source in its own Started, which may come after this component's, so this looks
// again each frame until both are there.
Routine PresetGunAudio::Apply() {
    Ref<MachineGun> gun;
    while (!(gun = Owner().GetInParent<MachineGun>()) || !gun->GunAudio()) co_await NextFrame();
    gun->GunAudio()->clip = audioGun;
    gun->GunAudio()->volume = volume;
}

void AutoMachineGun::Describe(Type<AutoMachineGun>& type) { type.Field<&AutoMachineGun::timeStep>().Min(0); }
TALVORAN_COMPONENT(AutoMachineGun);

// The frame that completes the step only adds its time; the next one fires. With a step of 0.2 and
// frames of 0.1 seconds, two frames add up and the third shoots. The timer restarts from 0, so any
// excess is dropped.
void AutoMachineGun::Frame() {
    if (t1 < timeStep) {
        t1 += Time::Delta();
        return;
    }
    t1 = 0;
    FireFrom(Owner());
}

}  // namespace talvoran
