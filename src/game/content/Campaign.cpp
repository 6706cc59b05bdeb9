#include "game/content/Campaign.h"

#include <algorithm>

#include "engine/scene/Type.h"
#include "engine/system/Format.h"
#include "game/content/LodablesWithAutomaticUnload.h"
#include "game/localization/Localization.h"
#include "game/profile/ContainerPlayers.h"

namespace talvoran {

void Campaign::Describe(Type<Campaign>& type) {
    type.Field("missions", &Campaign::missions)
        .Field("requisites", &Campaign::requisites)
        .Field("tipsText", &Campaign::tipsText)
        .Field("isNew", &Campaign::isNew)
        .Field("isIncluded", &Campaign::isIncluded)
        .Field("hasRentalMissions", &Campaign::hasRentalMissions)
        .Field("achievementID", &Campaign::achievementID)
        .Field("allGeneralAchievementID", &Campaign::allGeneralAchievementID)
        .Field("thumb_old", &Campaign::thumb_old)
        .Field("_thumbReference", &Campaign::_thumbReference)
        .Field("campaign_name", &Campaign::campaign_name)
        .Field("english_name", &Campaign::english_name)
        .Field("l8n_name_tag", &Campaign::l8n_name_tag)
        .Field("infoContainerTemplate", &Campaign::infoContainerTemplate);
}
TALVORAN_COMPONENT(Campaign);

Asset<Texture> Campaign::Thumb() const {
    return thumb_old ? thumb_old : LodablesWithAutomaticUnload::LoadAssetWithAutomaticUnload<Texture>(_thumbReference);
}

bool Campaign::HasRequisites() const {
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
    if (!tips.empty()) tips.RemoveAt(0);
    return tips;
}

int Campaign::MissionsCompleted() const {
    return static_cast<int>(std::ranges::count_if(missions, [](const Ref<MissionRecord>& mission) {
        return ContainerPlayers::CurrentSelected()->IsMissionCompleted(mission->missionID);
    }));
}

std::string Campaign::MissionsCompletedProportionStr() const {
    return Format("{0}/{1}", MissionsCompleted(), missions.Count());
}

int Campaign::GetMissionIndex(int id) const {
    for (int i = 0; i < missions.Count(); ++i)
        if (missions[i]->missionID == id) return i;
    return -1;
}

Ref<MissionRecord> Campaign::GetNextMission(int id) const {
    const int index = GetMissionIndex(id);
    return index >= 0 && missions.HasIndex(index + 1) ? missions[index + 1] : nullptr;
}

}  // namespace talvoran
