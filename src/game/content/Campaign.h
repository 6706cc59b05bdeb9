#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/TextAsset.h"
#include "game/content/MissionRecord.h"

namespace talvoran {

/// Missions in their order of play, with what it takes to reach them. Survival, free flight and landing have their
/// lists in this form too. It lives in a template, and so as long as the game runs.
class Campaign : public Component {
public:
    List<Ref<MissionRecord>> missions;
    List<std::string> requisites;  ///< the campaigns to complete first
    Asset<TextAsset> tipsText;     ///< a CSV table whose first row is no tip
    bool isNew = false;
    bool isIncluded = false;  ///< open whatever its requisites
    bool hasRentalMissions = false;
    std::string achievementID;
    std::string allGeneralAchievementID;  ///< for five stars in every mission
    Asset<Texture> thumb_old;
    AssetReference _thumbReference;
    std::string campaign_name;  ///< the name that profiles and requisites know it by
    std::string english_name;
    std::string l8n_name_tag;
    Ref<Object> infoContainerTemplate;  ///< its points on the globe

    const List<Ref<MissionRecord>>& GetMissionsList() const { return missions; }
    /// A copy, which the caller may reorder or extend.
    List<Ref<MissionRecord>> GetMissionsArray() const { return missions; }
    const std::string& AchievementID() const { return achievementID; }
    const std::string& AchievementGeneralID() const { return allGeneralAchievementID; }

    Asset<Texture> Thumb() const;
    bool HasRequisites() const;
    bool IsAvailable() const { return isIncluded || HasRequisites(); }
    List<std::string> GetTips() const;
    /// By the current profile.
    int MissionsCompleted() const;
    /// "3/8"
    std::string MissionsCompletedProportionStr() const;
    /// -1 when it has no mission of that id.
    int GetMissionIndex(int id) const;
    Ref<MissionRecord> GetNextMission(int id) const;

    static void Describe(Type<Campaign>& type);
};

}  // namespace talvoran
