/*
 * Answers questions about one campaign by combining its own data with the selected profile. The
 * mission list gives both the order of play and the total for the progress text, while completion
 * is looked up in the profile at each call and not stored here. The entries of the list are read
 * without a check, so each must refer to a mission.
 */
#include "game/content/Campaign.h"

#include <algorithm>

#include "engine/scene/Type.h"
#include "engine/system/Format.h"
#include "game/content/LodablesWithAutomaticUnload.h"
#include "game/localization/Localization.h"
#include "game/profile/ContainerPlayers.h"

namespace talvoran {

void Campaign::Describe(Type<Campaign>& type) {
    type.Field<&Campaign::missions>()
        .Field<&Campaign::requisites>()
        .Field<&Campaign::tipsText>()
        .Field<&Campaign::isNew>()
        .Field<&Campaign::isIncluded>()
        .Field<&Campaign::hasRentalMissions>()
        .Field<&Campaign::achievementID>()
        .Field<&Campaign::allGeneralAchievementID>()
        .Field<&Campaign::thumb_old>()
        .Field<&Campaign::_thumbReference>()
        .Field<&Campaign::campaign_name>()
        .Field<&Campaign::english_name>()
        .Field<&Campaign::l8n_name_tag>()
        .Field<&Campaign::infoContainerTemplate>();
}
TALVORAN_COMPONENT(Campaign);

Asset<Texture> Campaign::Thumb() const {
    // A directly assigned texture wins. Otherwise each call asks the loader for the referenced
    // one, which is unloaded automatically.
    return thumb_old ? thumb_old : LodablesWithAutomaticUnload::LoadAssetWithAutomaticUnload<Texture>(_thumbReference);
}

bool Campaign::HasRequisites() const {
    // All the named campaigns must be completed. With no names listed the result is true, even
    // without a look at the profile.
    return std::ranges::all_of(requisites, [](const std::string& name) {
        return ContainerPlayers::CurrentSelected()->IsCampaignCompleted(name);
    });
}

List<std::string> Campaign::GetTips() const {
    if (!tipsText) {
        Log::Error("Tips Text not Found");
        return {};
    }
    List<std::string> tips = Localization::GetAllFromCurrLang(*tipsText);
    // The first entry is not handed out as a tip. The test keeps the removal away from an empty
    // list.
    if (!tips.empty()) tips.RemoveAt(0);
    return tips;
}

int Campaign::MissionsCompleted() const {
    return static_cast<int>(std::ranges::count_if(missions, [](const Ref<MissionRecord>& mission) {
        return ContainerPlayers::CurrentSelected()->IsMissionCompleted(mission->missionID);
    }));
}

std::string Campaign::MissionsCompletedProportionStr() const {
    // Completed missions over the total, such as "4/12".
    return Format("{0}/{1}", MissionsCompleted(), missions.Count());
}

// Gives the place in the list, not the id. If an id occurs twice the first place counts, and -1
// means that it is absent.
int Campaign::GetMissionIndex(int id) const {
    for (int i = 0; i < missions.Count(); ++i)
        if (missions[i]->missionID == id) return i;
    return -1;
}

Ref<MissionRecord> Campaign::GetNextMission(int id) const {
    const int index = GetMissionIndex(id);
    // The test for -1 matters: an unknown id would otherwise lead to index 0 and return the first
    // mission. For the last of three missions, index 3 is outside the list and the result is null.
    return index >= 0 && missions.HasIndex(index + 1) ? missions[index + 1] : nullptr;
}

}  // namespace talvoran
