#include "engine/scene/Loader.h"
#include "engine/scene/Phase.h"
#include "engine/scene/World.h"
#include "game/menus/hangar/WeaponSlots.h"
#include "game/menus/hangar/WeaponsStore.h"
#include "game/weapons/WeaponsCheck.h"

namespace talvoran {
namespace {

/// The store has a button and a step of the automatic purchase for each weapon slot.
void CheckWeaponsStore() {
    const Object& root = World::Get().templateRoot;
    for (const Ref<WeaponSlotsGroup>& group : root.GetAllInChildren<WeaponSlotsGroup>(Include::Inactive))
        HoldToWeaponSlots(*group, "_weaponSlotButtons", group->_weaponSlotButtons.Count());
    for (const Ref<WeaponsStore>& store : root.GetAllInChildren<WeaponsStore>(Include::Inactive))
        if (WrittenAt(*store, "autoBuyAmmount"))
            HoldToWeaponSlots(*store, "autoBuyAmmount", store->autoBuyAmmount.Count());
}

const PhaseHook checking(Phase::ContentCheck, CheckWeaponsStore);

}  // namespace
}  // namespace talvoran
