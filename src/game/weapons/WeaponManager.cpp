/*
 * Keeps the weapon slots across scenes and ties their amounts to the selected player. Methods that
 * read or write amounts first call FollowProfile, which reloads them when the selected player has
 * changed. LoadAmmo sets the amounts and records them, and SetStartingAmmo later puts that record
 * back.
 */
#include "game/weapons/WeaponManager.h"

#include "engine/scene/Type.h"
#include "engine/system/Log.h"
#include "game/content/AirplaneMetadata.h"
#include "game/flight/Airplane.h"
#include "game/localization/Localization.h"
#include "game/profile/ContainerPlayers.h"

namespace talvoran {

void WeaponManager::Describe(Type<WeaponManager>& type) {
    type.Order(10)
        .Field<&WeaponManager::weapons>()
        .Operation("Retry", &WeaponManager::Retry)
        .Operation("ResetBoost", &WeaponManager::ResetBoost);
}
TALVORAN_COMPONENT(WeaponManager);

void WeaponManager::Created() {
    if (!RegisterOrDestroy()) return;
    Owner().MakePersistent();
    // Ids and issued amounts must be in place before FollowProfile, which uses the one to index
    // the other.
    for (int i = 0; i < weapons.Count(); ++i) {
        weapons[i].id = i;
        issuedAmounts.push_back(weapons[i].amount);
    }
    FollowProfile();
}

// Every way to the amounts passes through here, so that one profile's are never stored into another.
void WeaponManager::FollowProfile() {
    const Ref<Player> current = ContainerPlayers::CurrentSelected();
    // For an unchanged player the amounts stay, so ammunition spent since is not overwritten by
    // the profile's numbers. Without a player they also stay as they are.
    if (!current || current == profile) return;
    profile = current;
    // The record belongs to the previous player.
    startingAmnt.clear();
    // A slot the player has no saved amount for gets the one it was set up with.
    for (CAmmoContainer& slot : weapons) slot.amount = current->AmmoAmount.GetOr(slot.id, issuedAmounts[slot.id]);
}

// Hands out the live list, so changes made through it are changes to the slots. An instance must
// exist.
List<CAmmoContainer>& WeaponManager::Weapons() {
    instance->FollowProfile();
    return instance->weapons;
}

List<CAmmoContainer>& WeaponManager::GetLocalizedAmmo() {
    FollowProfile();
    for (CAmmoContainer& slot : weapons) {
        // Looked up on each call, so the texts follow a change of language.
        slot.name = Localization::GlobalStr(slot.nameTag);
        slot.discription = Localization::GlobalStr(slot.discTag);
    }
    return weapons;
}

// Only these two slots count; ammunition left in others does not alter the answer.
bool WeaponManager::IsAmmoDepleted() { return Weapons()[MissileSlot].amount <= 0 && Weapons()[MultiSlot].amount <= 0; }

OrderedMap<int, int> WeaponManager::AmmoAmount() {
    FollowProfile();
    OrderedMap<int, int> amounts;
    for (const CAmmoContainer& slot : weapons) amounts[slot.id] = slot.amount;
    return amounts;
}

void WeaponManager::LoadAmmo(const List<CAmmoContainer>& ammo) {
    // Must come first: a player change noticed later would overwrite the loaded amounts and clear
    // their record.
    FollowProfile();
    startingAmnt.clear();
    for (CAmmoContainer& slot : weapons) {
        // `ammo` must have an entry for every slot id.
        slot.amount = ammo[slot.id].amount;
        slot.usingBoost = ammo[slot.id].usingBoost;
        startingAmnt.push_back(slot.amount);
    }
}

void WeaponManager::SetAirplaneMax(const Airplane& airplane) { SetAirplaneMax(airplane.ammoLimit); }

void WeaponManager::SetAirplaneMax(const AirplaneMetadata& airplane) { SetAirplaneMax(airplane.ammoLimit); }

// Fills the owned amounts up or down to the aircraft's limits; `maxAmount` and the starting record
// stay as they are.
void WeaponManager::SetAirplaneMax(const List<int>& ammoLimit) {
    if (ammoLimit.Count() != weapons.Count()) return Log::Error("Incomatible ammo lenght.");
    FollowProfile();
    for (CAmmoContainer& slot : weapons) slot.amount = ammoLimit[slot.id];
}

void WeaponManager::SetStartingAmmo() {
    FollowProfile();
    // After a player change the record is empty, so nothing is altered until the next LoadAmmo.
    // Boost flags are not restored.
    for (int i = 0; i < startingAmnt.Count(); ++i) weapons[i].amount = startingAmnt[i];
}

bool WeaponManager::IsUsingBoost() const {
    for (const CAmmoContainer& slot : weapons)
        if (slot.usingBoost) return true;
    return false;
}

void WeaponManager::ResetBoost() {
    for (CAmmoContainer& slot : weapons) slot.usingBoost = false;
}

}  // namespace talvoran
