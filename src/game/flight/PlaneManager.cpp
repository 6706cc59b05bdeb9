/*
 * Looks up aircraft records in the pack and builds aircraft from them. Two kinds of number run
 * through the code: an id, which a record stores, and an index, the record's place in the pack.
 * `CheckIDExists` turns the first into the second, so the methods that take an id resolve it
 * before they reach the list. `Instantiate` and `InstantiateByIndex` store what they make as the
 * player's aircraft, which `Airplane()` then hands out; the const makers leave that handle alone.
 * The pack must be set before `Created` runs, since the infos and ranges are filled from it there.
 */
#include "game/flight/PlaneManager.h"

#include <algorithm>

#include "engine/scene/Type.h"
#include "game/core/Seam.h"
#include "game/flight/MissionInFlight.h"
#include "game/profile/ContainerPlayers.h"

namespace talvoran {

void PlaneStatsAggregator::Setup(const List<Ref<AirplaneMetadata>>& records) {
    for (const Ref<AirplaneMetadata>& record : records) {
        // The first record collapses each range to its own value, so whatever the range held
        // before does not count. Speeds of 300, 250 and 410 give 300 to 300, then 250 to 300, then
        // 250 to 410. An empty catalogue leaves the ranges untouched.
        const auto include = [first = record == records.front()](FloatRange& range, float value) {
            if (first) range = FloatRange(value);
            range.Expand(value);
        };
        include(BoostSpeedRange, record->boostSpeed);
        include(SpeedRange, record->speed);
        include(AgilityRange, record->agility);
        include(DefenseRange, record->defense);
        include(WeaponScoreRange, static_cast<float>(record->WeaponScore()));
    }
}

void AirplaneOverride::Describe(Type<AirplaneOverride>& type) {
    DescribeStats(type);
    type.Field<&AirplaneOverride::animOnBoost>()
        .Field<&AirplaneOverride::startAnimName>()
        .Field<&AirplaneOverride::endAnimName>();
}

void PlaneManager::Describe(Type<PlaneManager>& type) {
    type.Order(-40)
        .Field("AirplanePackData", &PlaneManager::pack)
        .Field<&PlaneManager::planeIndex>()
        .Field<&PlaneManager::overrideAirplaneParams>()
        .Field<&PlaneManager::airplaneOverrideData>();
}
TALVORAN_COMPONENT(PlaneManager);

void PlaneManager::Created() {
    // When registration is refused nothing more is set up, and the infos and ranges stay as they
    // were.
    if (!RegisterOrDestroy()) return;
    for (int i = 0; i < AirplaneCount(); ++i) {
        airplanesInfos.push_back(Airplanes()[i]->airplaneInfo);
        // The name is written into the list's own copy, so the record's info is not altered.
        // Entries are added in pack order, which lets a pack index address this list too.
        airplanesInfos.back().pName = pack->GetAirplaneName(i);
    }
    StatsAggregator.Setup(Airplanes());
}

Ref<Airplane> PlaneManager::Airplane() {
    const Ref<Player> player = ContainerPlayers::CurrentSelected();
    // A making that fails stores nothing, so the next call tries again.
    return airplane ? airplane : Instantiate(player ? player->airplaneIDSelected : planeIndex);
}

Ref<AirplaneMetadata> PlaneManager::CurrentAirplaneMetadata() const {
    const Ref<Player> player = ContainerPlayers::CurrentSelected();
    return player ? GetAirplaneCompByID(player->airplaneIDSelected) : GetAirplaneCompByIndex(planeIndex);
}

int PlaneManager::CheckIDExists(int id) const {
    // The scan stops at the first match, so of two records with the same id only the earlier is
    // found.
    for (int i = 0; i < AirplaneCount(); ++i)
        if (Airplanes()[i]->id == id) return i;
    return -1;
}

int PlaneManager::IndexOfKnown(int id) const {
    const int index = CheckIDExists(id);
    if (index < 0) Log::Error("AirplaneID dont exist :{}", id);
    return index;
}

Ref<AirplaneMetadata> PlaneManager::GetAirplaneCompByID(int id) const {
    // An unknown id reaches this lookup as -1, which plain indexing could not take.
    return Corvane::Core::ListExtensions::GetValueOrDefault(Airplanes(), CheckIDExists(id));
}

Ref<AirplaneMetadata> PlaneManager::GetAirplaneCompByIndex(int indx) const {
    if (IsIDValid(indx)) return Airplanes()[indx];
    Log::Error("Invalid Airplane Index: {}", indx);
    return {};
}

int PlaneManager::GetID(int indx) const {
    const Ref<AirplaneMetadata> record = GetAirplaneCompByIndex(indx);
    return record ? record->id : -1;
}

int PlaneManager::FindSlotIdForAirplane(const talvoran::Airplane& plane) const {
    // An unknown id gives -1, which becomes slot 0. The caller cannot tell that from a true match
    // in the first slot.
    return std::max(CheckIDExists(plane.id), 0);
}

Ref<Airplane> PlaneManager::Instantiate(int id) {
    const int index = IndexOfKnown(id);
    return index < 0 ? nullptr : InstantiateByIndex(index);
}

Ref<Airplane> PlaneManager::InstantiateByIndex(int index) {
    const Ref<AirplaneMetadata> record = GetAirplaneCompByIndex(index);
    if (!record) return {};
    airplane = record->InstantiateAirplane(Owner(), true);
    // Read before anyone moves the new aircraft; `SpawnAirplane`, for one, repositions it straight
    // after getting it.
    startingPosition = airplane->Owner().Position();
    if (overrideAirplaneParams && airplane->id == airplaneOverrideData.id) {
        // The cast copies just the `AirplaneStats` part of the override, so the three animation
        // fields need lines of their own. The name and `carrierLanding` are set from the record
        // after the copy, so the override does not decide them.
        static_cast<AirplaneStats&>(*airplane) = airplaneOverrideData;
        airplane->pName = record->pName;
        airplane->carrierLanding = record->carrierLanding;
        airplane->animOnBoost = airplaneOverrideData.animOnBoost;
        airplane->startAnimName = airplaneOverrideData.startAnimName;
        airplane->endAnimName = airplaneOverrideData.endAnimName;
    }
    // From here on the aircraft carries its pack index in place of its catalogue id. This has to
    // follow the override test, which compares catalogue ids: for a record with id 46 at index 12,
    // the test sees 46 and the finished aircraft holds 12. `GetID(12)` leads back to 46.
    airplane->id = index;
    return airplane;
}

Ref<Airplane> PlaneManager::InstantiateCompByIndex(int index) const {
    // The record is fetched just to check and log the index before the pack is asked for a copy.
    return GetAirplaneCompByIndex(index) ? pack->Instantiate(index, nullptr) : nullptr;
}

Ref<Airplane> PlaneManager::InstantiateCompByID(int id) const {
    const int index = IndexOfKnown(id);
    return index < 0 ? nullptr : InstantiateCompByIndex(index);
}

Ref<Airplane> PlaneManager::InstantiateCompByStoreID(const std::string& storeID) const {
    for (const Ref<AirplaneMetadata>& record : Airplanes())
        if (!storeID.empty() && record->storeID == storeID) return record->InstantiateAirplane(nullptr, false);
    return {};
}

Ref<Airplane> PlaneManager::InstantiateCopyNoRotation(int id, Vec3& localPosition) const {
    // Cleared first, so that an unknown id does not leave the caller with an old position.
    localPosition = {};
    const int index = IndexOfKnown(id);
    return index < 0 ? nullptr : InstantiateCopyByIndexNoRotation(index, localPosition);
}

Ref<Airplane> PlaneManager::InstantiateCopyByIndexNoRotation(int index, Vec3& localPosition) const {
    const Ref<talvoran::Airplane> copy = InstantiateCompByIndex(index);
    // The template's position has to be read before the copy is moved to the origin, which
    // overwrites it.
    localPosition = copy ? copy->Owner().LocalPosition() : Vec3();
    if (!copy) return {};
    copy->Owner().SetPosition({});
    copy->Owner().SetRotation({});
    return copy;
}

bool PlaneManager::CheckRequisites(int indx) const {
    // The index is used unchecked, so it must lie from 0 to `AirplaneCount()` - 1. The test below
    // covers an empty slot within that range.
    const Ref<AirplaneMetadata> record = Airplanes()[indx];
    return record && record->isAvailable && record->CheckRequisites();
}

bool PlaneManager::CheckRequisitesNoNull(int indx) const {
    // An aircraft without a mission prerequisite is turned down even if its requisites pass. The
    // slot must hold a record.
    return Airplanes()[indx]->CheckRequisites() && !Airplanes()[indx]->missionPreRequisite.empty();
}

bool PlaneManager::CheckMissionsRequirement(const AirplaneMetadata& airp) const {
    return Seam<MissionInFlight>::Get().CheckAirplanePassRequisites(airp);
}

bool PlaneManager::CheckMissionsRequirement(int indx) const {
    const Ref<AirplaneMetadata> record = GetAirplaneCompByIndex(indx);
    return record && CheckMissionsRequirement(*record);
}

List<int> PlaneManager::AirplanesAcquired() const {
    List<int> ids;
    for (const Ref<AirplaneMetadata>& record : Airplanes())
        if (!record->isIncluded && ContainerPlayers::CurrentSelected()->IsAirplaneAcquired(record->id))
            ids.push_back(record->id);
    return ids;
}

std::array<bool, 2> PlaneManager::UnlockAchievAirplanes() const {
    // These ids count as held whether or not the profile has acquired them, as do included
    // aircraft and those with a price in coins.
    const List<int> outsideTheCollection = {46, 42, 47, 29};
    const List<int> acquired = AirplanesAcquired();
    const auto counts = [&](const Ref<AirplaneMetadata>& record) {
        return record->isIncluded || record->costCoins || outsideTheCollection.Contains(record->id) ||
               acquired.Contains(record->id);
    };
    // One record that fails the test clears the first flag; the second is true whatever the
    // profile holds.
    return {std::ranges::all_of(Airplanes(), counts), true};
}

}  // namespace talvoran
