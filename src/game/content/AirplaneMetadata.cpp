/*
 * Turns catalogue records into aircraft and into the texts and figures that describe them. A
 * record instantiates its model and passes the copy with its stats through the seam to the flight
 * layer, which returns the aircraft. The pack holds the records in a list and addresses them by
 * place, so its sorts change which aircraft an index means. Checks on missions go to the currently
 * selected profile.
 */
#include "game/content/AirplaneMetadata.h"

#include <algorithm>
#include <numeric>

#include "engine/scene/Type.h"
#include "engine/system/Format.h"
#include "engine/system/Utf8.h"
#include "game/content/LodablesWithAutomaticUnload.h"
#include "game/core/Seam.h"
#include "game/core/Units.h"
#include "game/localization/Localization.h"
#include "game/profile/ContainerPlayers.h"

namespace talvoran {

using LodablesWithAutomaticUnload::InstantiateWithAutomaticUnload;

void AirplaneInfo::Describe(Type<AirplaneInfo>& type) {
    type.Field<&AirplaneInfo::storeTextureName>()
        .Field<&AirplaneInfo::pName>()
        .Field<&AirplaneInfo::generation>()
        .Field<&AirplaneInfo::freeVersion>()
        .Field<&AirplaneInfo::isNew>();
}

void AirplaneMetadata::Describe(Type<AirplaneMetadata>& type) {
    // The stats come from the second base class, which registers its own fields here.
    DescribeStats(type);
    type.Field<&AirplaneMetadata::generation>()
        .Field<&AirplaneMetadata::isAvailable>()
        .Field<&AirplaneMetadata::isIncluded>()
        .Field<&AirplaneMetadata::storeID>()
        .Field<&AirplaneMetadata::missionPreRequisite>()
        .Field<&AirplaneMetadata::airplaneInfo>()
        .Field<&AirplaneMetadata::model>();
}
TALVORAN_COMPONENT(AirplaneMetadata);

// Both ways to instantiate end here, so a new one must as well, or its aircraft would lack the
// stats of the record.
Ref<Airplane> AirplaneMetadata::GiveStats(Ref<Object> copy) const {
    return Seam<AirplaneModels>::Get().GiveStats(*copy, *this);
}

Ref<Airplane> AirplaneMetadata::InstantiateAirplane(Ref<Object> parent, bool instantiateInWorldSpace) const {
    return GiveStats(InstantiateWithAutomaticUnload(model, parent, instantiateInWorldSpace));
}

Ref<Airplane> AirplaneMetadata::InstantiateAirplane(Vec3 position, Quat rotation, Ref<Object> parent) const {
    return GiveStats(InstantiateWithAutomaticUnload(model, position, rotation, parent));
}

std::string AirplaneMetadata::PriceStr() const { return ToText(price, "N2"); }
// In the knots that the display reads in flight, so that the hangar's figure is the one the player sees at full boost.
std::string AirplaneMetadata::TopSpeedDescription() const {
    return Format(Localization::GlobalStr("HANG_KNOTS"), Knots(boostSpeed));
}
// The name serves as the key for the localized text.
std::string AirplaneMetadata::Description() const { return Localization::AirpStr(pName); }

int AirplaneMetadata::WeaponScore() const {
    // The 0.0 makes the sum a double, so the division keeps its fraction until ToInt: limits of
    // 100, 50 and 25 give 175 / 3, about 58.3. The max turns the divisor for an empty list into 1,
    // and the score into 0.
    return ToInt(std::accumulate(ammoLimit.begin(), ammoLimit.end(), 0.0) / std::max(ammoLimit.Count(), 1));
}

bool AirplaneMetadata::CheckRequisites() const {
    // An aircraft that is not on offer passes without a look at its missions, and an empty mission
    // list passes too. The profile is consulted only for listed missions, and one must be selected
    // then.
    return !isAvailable || std::ranges::all_of(missionPreRequisite, [](int mission) {
        return ContainerPlayers::CurrentSelected()->IsMissionCompleted(mission);
    });
}

std::string AirplaneMetadata::ToString() const {
    // The gap is the number of spaces after the colon, set by hand for each line. It does not
    // adapt to the length of the translated label.
    const auto line = [](const char* key, int gap, const std::string& value) {
        return Localization::GlobalStr(key) + ":" + std::string(gap, ' ') + value;
    };
    return Utf8::Join({line("HANG_NAME", 1, pName), line("HANG_TOP_SPD", 5, TopSpeedDescription()),
                       line("HANG_CRS_SPD", 1, ToText(speed)), line("HANG_AGILITY", 12, ToText(agility)),
                       line("HANG_DEFF", 9, ToText(defense)), line("HANG_WPN", 8, ToText(WeaponScore()))},
                      "\n");
}

void AirplanePackData::Describe(Type<AirplanePackData>& type) { type.Field<&AirplanePackData::_airplanes>(); }
TALVORAN_COMPONENT(AirplanePackData);

Ref<Airplane> AirplanePackData::Instantiate(int index, Ref<Object> parent) const {
    // The copy is not instantiated in world space, which leaves its placement to the parent.
    return _airplanes[index]->InstantiateAirplane(parent, false);
}

std::string AirplanePackData::GetAirplaneName(int index) const {
    const AirplaneMetadata& record = *_airplanes[index];
    // The store name has precedence, and the record's own name stands in only if that is empty.
    // Trimming comes after the choice, so a store name of spaces alone yields an empty text.
    return Utf8::Trim(record.airplaneInfo.pName.empty() ? record.pName : record.airplaneInfo.pName);
}

// Places shift here, so a pack index taken before the sort may mean another aircraft afterwards.
// Names compare by character code, with "Z" before "a", and records of equal name keep their
// order.
void AirplanePackData::SortByName() {
    std::ranges::stable_sort(_airplanes, {}, [](const auto& record) { return record->pName; });
}
// Sorting does not make places equal to ids: the ids 1, 2 and 5 end up at 0, 1 and 2.
void AirplanePackData::SortById() {
    std::ranges::stable_sort(_airplanes, {}, [](const auto& record) { return record->id; });
}

}  // namespace talvoran
