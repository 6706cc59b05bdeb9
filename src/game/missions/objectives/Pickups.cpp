/*
 * Resupplies the player on contact. `Recharge` runs the derived class's `Supply`, raises
 * `onRecharge` and, if asked to, starts the wait that ends in `onRespawn`. The kinds of pickup
 * differ in what they supply, and the armour one can also start that wait by itself.
 */
#include "game/missions/objectives/Pickups.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Type.h"
#include "game/flight/AirplaneMotion.h"
#include "game/flight/PlaneManager.h"
#include "game/presentation/hud/HUD.h"
#include "game/presentation/input/ScreenInput.h"
#include "game/weapons/WeaponManager.h"

namespace talvoran {

void Pickup::Describe(Type<Pickup>& type) {
    type.Field<&Pickup::onRecharge>()
        .Field<&Pickup::onRespawn>()
        .Field<&Pickup::respawnAfterTime>()
        .Field<&Pickup::timeToRespawn>()
        .Operation("Recharge", &Pickup::Recharge);
}

void Pickup::TriggerEntered(Collider& other) {
    if (other.Owner().tag == "Player") Recharge();
}

// Also registered as an operation, so it can run without a collision; the player's tag is checked
// only in `TriggerEntered`.
void Pickup::Recharge() {
    Supply();
    onRecharge();
    if (respawnAfterTime) StartRoutine("WaitAndRespawn", WaitAndRespawn());
}

Routine Pickup::WaitAndRespawn() {
    co_await Seconds(timeToRespawn);
    onRespawn();
}

TALVORAN_COMPONENT(AmmoRecharge);

void AmmoRecharge::Supply() {
    WeaponManager::Instance()->SetAirplaneMax(*PlaneManager::Instance()->Airplane());
    // The display is refreshed after the weapons are filled, so that it can show the new amounts.
    ScreenInput::Instance()->SetAmmoText();
    if (const auto hud = HUD::Instance()) hud->RefreshWeaponVisuals();
}

void ArmourRecharge::Describe(Type<ArmourRecharge>& type) { type.Base<Pickup>().Field<&ArmourRecharge::waitToStart>(); }
TALVORAN_COMPONENT(ArmourRecharge);

void ArmourRecharge::Started() {
    // Uses the same wait as a respawn, but does not depend on `respawnAfterTime`.
    if (waitToStart) StartRoutine("WaitAndRespawn", WaitAndRespawn());
}

void ArmourRecharge::Supply() {
    AirplaneMotion::Instance()->RestoreLife();
    HUD::Instance()->PlayerDamaged();
}

}  // namespace talvoran
