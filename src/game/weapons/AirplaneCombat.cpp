/*
 * Spends ammunition from the weapon slots and launches missiles, on a released button or through
 * the scene operations. Shoot uses the selected slot and ShootRocket the rocket slot; both pass
 * through Spend, then launch from the pool at the next launch point. The slots belong to
 * WeaponManager and are fetched through Missiles at each use, while the selection, the cooldown
 * flag and the launch position are kept here. A new selection also resets the target lock to suit
 * the weapon.
 */
#include "game/weapons/AirplaneCombat.h"

#include "engine/input/Input.h"
#include "engine/scene/Type.h"
#include "engine/system/Log.h"
#include "game/core/Seam.h"
#include "game/flight/Airplane.h"
#include "game/flight/AirplaneMotion.h"
#include "game/flight/FlightDisplay.h"
#include "game/flight/PlaneManager.h"
#include "game/profile/ProfileServices.h"
#include "game/weapons/Sound.h"
#include "game/weapons/WeaponManager.h"
#include "game/weapons/projectiles/MissileController.h"
#include "game/weapons/targeting/LockOn.h"
#include "game/weapons/targeting/LockTarget.h"

namespace talvoran {

void AirplaneCombat::Describe(Type<AirplaneCombat>& type) {
    type.Order(15)
        .Field<&AirplaneCombat::switchAmmo>()
        .Field<&AirplaneCombat::noAmmo>()
        .Field<&AirplaneCombat::ammoId>()
        .Field<&AirplaneCombat::rockedId>()
        .Field<&AirplaneCombat::rocketAlwaysReady>()
        .Operation("Shoot", &AirplaneCombat::Shoot)
        .Operation("ShootRocket", &AirplaneCombat::ShootRocket)
        .Operation("NextAmmo", &AirplaneCombat::NextAmmo)
        .Operation("PrevAmmo", &AirplaneCombat::PrevAmmo)
        .Operation("SetAmmo", &AirplaneCombat::SetAmmo)
        .Operation("SetRocketAlwaysReady", &AirplaneCombat::SetRocketAlwaysReady)
        .Operation("Reset", &AirplaneCombat::Reset);
}
TALVORAN_COMPONENT(AirplaneCombat);

namespace {

struct MissilesOfTheAircraft final : AmmunitionLeft {
    // This object is static while the component belongs to a scene, so the instance is looked up
    // at each call and must exist by then.
    int MissilesLeft(int slot) override { return AirplaneCombat::Instance()->Missiles()[slot].amount; }
} missilesOfTheAircraft;
const bool registered = Seam<AmmunitionLeft>::Register(missilesOfTheAircraft);

}  // namespace

void AirplaneCombat::Created() { (void)RegisterOrDestroy(); }

void AirplaneCombat::Started() {
    weaponAudio = MutedBySettings(Owner().FindChild("Sounds")->Get<AudioSource>());
    // NextLaunchPoint takes its index modulo the size of this list, so the airplane must have at
    // least one launch point.
    mPositions = PlaneManager::Instance()->Airplane()->missileLaunchPos;
}

void AirplaneCombat::Frame() {
    // Releases are ignored while time stands still, so a button let go during a pause fires
    // nothing.
    if (Time::Scale() == 0) return;
    if (Input::Released("Shoot")) Shoot();
    if (Input::Released("NextAmmo")) NextAmmo();
}

List<CAmmoContainer>& AirplaneCombat::Missiles() const { return WeaponManager::Weapons(); }

bool AirplaneCombat::Spend(CAmmoContainer& slot) {
    // An empty slot and a running cooldown are refused alike, with the same sound and the amount
    // untouched.
    if (slot.amount <= 0 || coolDown) {
        weaponAudio->PlayOneShot(noAmmo);
        return false;
    }
    --slot.amount;
    return true;
}

void AirplaneCombat::Shoot() {
    CAmmoContainer& slot = CurrentMissile();
    if (!Spend(slot)) return;
    // A slot without a cooldown skips the call, and with it the display's update; ShootRocket
    // makes the call in any case.
    if (slot.cooldown > 0) CoolDown(slot.cooldown);
    // Only unguided missiles go without a target; a BOMB slot counts as guided here.
    const bool guided = slot.type != AmmoType::UNGUIDED_MISSILE;
    FireMissile(guided ? LockOn::MainTarget() : nullptr, slot.usingBoost);
}

void AirplaneCombat::ShootRocket() {
    CAmmoContainer& slot = RocketMissile();
    if (!Spend(slot)) return;
    CoolDown(slot.cooldown);
    MissilePool::Instance()->PlayerLaunch(MissilePool::Type::ROCKET, NextLaunchPoint(), nullptr,
                                          AirplaneMotion::instance->Speed(), slot.usingBoost);
}

void AirplaneCombat::FireMissile(Ref<Object> tgt, bool usingBoost) {
    // The slot number is used directly as the pool's type, so the enumerators must keep the order
    // of the slots. Slots past the rocket slot launch as SIMPLE.
    const auto kind = ammoId <= WeaponManager::RocketSlot ? MissilePool::Type(ammoId) : MissilePool::Type::SIMPLE;
    MissilePool::Instance()->PlayerLaunch(kind, NextLaunchPoint(), tgt, AirplaneMotion::instance->Speed(), usingBoost);
}

// Like the other overload, it neither spends ammunition nor starts a cooldown. The launch point
// gives only the position; the rotation is the aircraft's.
void AirplaneCombat::FireMissile() {
    const CAmmoContainer& slot = CurrentMissile();
    const Ref<Object> made = Instantiate(slot.projectileTemplate, NextLaunchPoint().Position(), Owner().Rotation());
    const Ref<MissileController> missile = made->Get<MissileController>();
    if (!missile) return;
    if (slot.usingBoost) missile->onBoost();
    missile->owner = Owner();
    MissilePool::Instance()->Adopt(*missile);
    missile->Starter(nullptr, AirplaneMotion::instance->Speed());
}

// Missiles and rockets share one index. With three points the launches use 0, 1, 2, then 0 again.
Object& AirplaneCombat::NextLaunchPoint() {
    Object& point = *mPositions[mPosId];
    mPosId = (mPosId + 1) % mPositions.Count();
    return point;
}

void AirplaneCombat::CoolDown(float seconds) {
    // The display is told even of zero seconds, which blocks nothing and leaves a running cooldown
    // as it is.
    Seam<FlightDisplay>::Get().ApplyWeaponCooldown(seconds);
    if (seconds <= 0) return;
    coolDown = true;
    // A pending call would end the new cooldown early: with 2 seconds begun, then 5 more set a
    // second later, the old call would lift the block after 1.
    CancelCalls("CoolDown");
    CallAfter("CoolDown", seconds, [this] { coolDown = false; });
}

// A call may still be pending, but the next cooldown cancels it and so is not cut short.
void AirplaneCombat::Reset() { coolDown = false; }

void AirplaneCombat::CycleAmmo(int direction) {
    const int count = Missiles().Count();
    // Adding `count` keeps the sum from going negative: with five slots, stepping back from 0
    // gives (0 - 1 + 5) % 5 = 4. If 4 is the skipped rocket slot, one more step gives 3.
    int index = (ammoId + direction + count) % count;
    if (rocketAlwaysReady && index == rockedId) index = (index + direction + count) % count;
    Select(index);
}

void AirplaneCombat::SetAmmo(int index) {
    // An index from outside is checked here, while CycleAmmo's is in range by its modulo. The
    // rocket slot is accepted even when cycling skips it.
    if (!Missiles().HasIndex(index)) return Log::Error("Invalid Ammo ID: {}", index);
    Select(index);
    Log::Info("Setting Ammo: {}  {}", index, CurrentMissile().aName);
    Log::Info(CurrentMissile().isMulti ? "Is Multi" : "Is Not Multi");
}

void AirplaneCombat::Select(int index) {
    ammoId = index;
    // The source is set in Started, and a selection may come before that.
    if (weaponAudio) weaponAudio->PlayOneShot(switchAmmo);
    LockTarget& lockTarget = *LockTarget::Instance();
    // Targets locked for the previous weapon are dropped before the lock changes between single
    // and multiple.
    lockTarget.ClearTargets();
    if (CurrentMissile().isMulti)
        lockTarget.SetMultiTarget();
    else
        lockTarget.SetSingleTarget();
}

void AirplaneCombat::SetWeaponsAmmo(const List<int>& ammo) {
    // Equal lengths keep `slot.id`, a slot's place in the list, a valid index into `ammo`.
    if (ammo.Count() != Missiles().Count()) return Log::Error("Weapons with different Length");
    for (CAmmoContainer& slot : Missiles()) slot.amount = ammo[slot.id];
}

}  // namespace talvoran
