/*
 * Holds the written content to the weapon slots of the template rigs/Weapons, which serve as the
 * reference for the rest. A hook on the ContentCheck phase runs one pass: the text tags of the
 * slots, then the ammoLimit lists of the airplane records and models, then the templates of the
 * missile pools. A mismatch is logged with its place in the content and the pass goes on to the
 * next item. HoldToWeaponSlots is the part that other code can call for a list of its own.
 */
#include "game/weapons/WeaponsCheck.h"

#include "engine/scene/Loader.h"
#include "engine/scene/Phase.h"
#include "engine/scene/World.h"
#include "engine/system/Data.h"
#include "game/content/AirplaneMetadata.h"
#include "game/flight/Airplane.h"
#include "game/localization/Localization.h"
#include "game/weapons/WeaponManager.h"
#include "game/weapons/pools/MissilePool.h"

namespace talvoran {
namespace {

const WeaponManager& Slots() { return *LoadTemplate("rigs/Weapons")->Get<WeaponManager>(); }

/// The place of one slot's record, or of the whole list.
std::string SlotPlace(int slot) {
    // Falls back to the place of the whole list when no list is written or it is shorter than the
    // loaded one. With three items written, slot 3 gets the list's place instead of an index past
    // the end.
    const Data* slots = WrittenAt(Slots(), "weapons");
    if (slots && slots->IsList() && slot < std::ssize(slots->Items())) return slots->Items()[slot].Place();
    return PlaceOf(Slots(), "weapons");
}

std::string TemplateName(const Ref<Object>& object) { return object ? fmt::format("\"{}\"", object->Path()) : "none"; }

// An empty tag passes, since a slot may go without that text; any other must be a key of the
// table.
void CheckTags(const StringTable& strings) {
    const List<CAmmoContainer>& slots = Slots().weapons;
    for (int slot = 0; slot < slots.Count(); ++slot)
        for (const auto& [field, tag] : {std::pair{"nameTag", slots[slot].nameTag},
                                         {"discTag", slots[slot].discTag},
                                         {"boostEffectTag", slots[slot].boostEffectTag}})
            if (!tag.empty() && !strings.Contains(tag))
                Log::Error("{}: {} names the unknown text {}", SlotPlace(slot), field, tag);
}

/// The pool's templates stand in the order of the slots.
void CheckPools() {
    // The index of a row is the slot number, so the rows must keep the order of
    // WeaponManager::Slot: AGM_Pref is row 3, as AirToGroundSlot is 3.
    constexpr std::pair<const char*, Ref<Object> MissilePool::*> pools[] = {
        {"simpleMissilePref", &MissilePool::simpleMissilePref},
        {"multiPref", &MissilePool::multiPref},
        {"bombPref", &MissilePool::bombPref},
        {"AGM_Pref", &MissilePool::AGM_Pref},
        {"rocketPref", &MissilePool::rocketPref}};
    const List<CAmmoContainer>& slots = Slots().weapons;
    for (const Ref<MissilePool>& pool : World::Get().templateRoot.GetAllInChildren<MissilePool>(Include::Inactive))
        for (int slot = 0; slot < std::min<int>(slots.Count(), std::size(pools)); ++slot) {
            const auto [field, member] = pools[slot];
            // The comparison is by object, not by path, and two empty references agree.
            const Ref<Object>& launched = (*pool).*member;
            if (launched.Get() != slots[slot].projectileTemplate.Get())
                Log::Error("{}: {} is {}, but the slot {} of {} fires {}", PlaceOf(*pool, field), field,
                           TemplateName(launched), slot, SlotPlace(slot), TemplateName(slots[slot].projectileTemplate));
        }
}

void CheckWeapons() {
    CheckTags(XmlLangReader::ReadAndParseResource(Localization::GlobalTable));
    for (const Ref<AirplaneMetadata>& record :
         World::Get().templateRoot.GetAllInChildren<AirplaneMetadata>(Include::Inactive))
        HoldToWeaponSlots(*record, "ammoLimit", record->ammoLimit.Count());
    // A model is held to the slots only if the list is written for it, whereas a metadata record
    // is checked in any case.
    for (const Ref<Airplane>& model : World::Get().templateRoot.GetAllInChildren<Airplane>(Include::Inactive))
        if (WrittenAt(*model, "ammoLimit")) HoldToWeaponSlots(*model, "ammoLimit", model->ammoLimit.Count());
    CheckPools();
}

const PhaseHook checking(Phase::ContentCheck, CheckWeapons);

}  // namespace

void HoldToWeaponSlots(const Component& component, std::string_view field, int count) {
    const int slots = Slots().weapons.Count();
    if (count != slots)
        Log::Error("{}: {} has {} entries for the {} weapon slots of {}", PlaceOf(component, field), field, count,
                   slots, PlaceOf(Slots(), "weapons"));
}

}  // namespace talvoran
