/*
 * Keeps one aircraft's ownership and weapons for the hangar. The id is the key: Load derives the
 * pack index and ownership from it, and LoadPlane uses that index to set the weapon limits. The
 * profile changes only through Save.
 */
#include "game/menus/hangar/HangarSlot.h"

#include "engine/system/Log.h"
#include "game/content/AirplaneMetadata.h"
#include "game/flight/PlaneManager.h"
#include "game/profile/ContainerPlayers.h"
#include "game/profile/Player.h"
#include "game/services/coins/Rentals.h"
#include "game/weapons/WeaponManager.h"

namespace talvoran {

// Creates a new list instead of refilling the old one, so a Loadout handed out earlier no longer
// follows this slot. A negative id stops before that and keeps the old list.
void HangarSlot::Start() {
    isOccupied = Load();
    if (airplaneId < 0) return;
    weapons = std::make_shared<List<CAmmoContainer>>(WeaponManager::WeaponsClone());
    LoadPlane();
}

Loadout HangarSlot::Weapons() {
    Start();
    return weapons;
}

// An aircraft is available if it is included, was acquired, or has a coin price and is rented at
// the moment.
bool HangarSlot::Load() {
    airplaneIndex = PlaneManager::Instance()->CheckIDExists(airplaneId);
    const Ref<AirplaneMetadata> plane = PlaneManager::Instance()->GetAirplaneCompByID(airplaneId);
    if (!plane) return false;
    return plane->isIncluded || ContainerPlayers::CurrentSelected()->IsAirplaneAcquired(airplaneId) ||
           (plane->costCoins && AirplaneRental::Instance().IsAirplaneRented(*plane));
}

void HangarSlot::LoadPlane() {
    const Ref<AirplaneMetadata> plane = PlaneManager::Instance()->GetAirplaneCompByIndex(airplaneIndex);
    if (!plane) return Log::Info("Null Airplane in Hangar Slot");
    SetAmmoLimit(plane->ammoLimit);
}

void HangarSlot::SetAmmoLimit(const List<int>& ammoLimit) {
    if (ammoLimit.empty()) return Log::Info("NO plane ammo limit");
    // Limits are matched to weapons by position, so on a different count none is applied.
    if (ammoLimit.Count() != weapons->Count())
        return Log::Info("Incompatible length of ammolimit: {} and weapons: {}", ammoLimit.Count(), weapons->Count());
    for (int i = 0; i < ammoLimit.Count(); ++i) (*weapons)[i].maxAmount = ammoLimit[i];
}

void HangarSlot::SetID(int planeIndx) {
    airplaneIndex = planeIndx;
    airplaneId = PlaneManager::Instance()->GetID(planeIndx);
}

void HangarSlot::PlaneBrought(int planeIndx, bool saveAirplane) {
    SetID(planeIndx);
    if (weapons->empty()) *weapons = WeaponManager::WeaponsClone();
    LoadPlane();
    if (!saveAirplane) return;
    isOccupied = true;
    Save();
}

// Goes through PlaneBrought without saving and marks the slot itself, so a rental is not recorded
// as acquired.
void HangarSlot::PlaneRented(int planeIndx) {
    PlaneBrought(planeIndx, false);
    isOccupied = true;
}

void HangarSlot::Save() const {
    ContainerPlayers::CurrentSelected()->AcquireAirplane(airplaneId);
    Player::Save();
}

// Copies by position and needs an entry in ammo for each weapon of the slot; limits stay
// untouched.
void HangarSlot::AddAmmo(const List<CAmmoContainer>& ammo) {
    for (int i = 0; i < weapons->Count(); ++i) {
        (*weapons)[i].amount = ammo[i].amount;
        (*weapons)[i].usingBoost = ammo[i].usingBoost;
    }
}

int HangarSlot::TotalAmmo() const {
    int total = 0;
    for (const CAmmoContainer& weapon : *weapons) total += weapon.amount;
    return total;
}

void HangarSlot::TakeOff() const { WeaponManager::Instance()->LoadAmmo(*weapons); }

}  // namespace talvoran
