#pragma once

#include "engine/scene/SceneSingle.h"
#include "game/missions/Mission.h"

namespace talvoran {

/// The missions that a scene knows, and in a mission scene the one that is flown.
class MissionManager : public Component, public SceneSingle<MissionManager> {
public:
    bool loadCampaignOnly = false;  ///< knows only the current campaign's missions
    List<Ref<MissionRecord>> missions;
    Ref<Mission> currentMission;  ///< the one on or below its object if unset

    void LoadCampaign();
    void LoadAllMissions();
    Ref<Mission> GetMissionByID(int id) const;
    /// The one that the current profile has chosen.
    Ref<Mission> GetNextMission() const;
    /// Of the current profile's campaign.
    List<std::string> GetTips() const;

    // In a mission scene.
    Ref<Mission> CurrentMission() const { return currentMission; }
    /// In seconds of game time.
    float StartTime() const { return startTime; }
    void StartMission();
    void EnemyKilled() { currentMission->EnemyKilled(); }
    void EnemyInstatiated() { currentMission->EnemyInstatiated(); }
    void ActivatedEnemy(Ref<Object>) {}
    void SuccessMessage() { currentMission->SuccessMessage(); }
    /// The defended convoy has reached the end of its path.
    void FollowerArrived();
    /// A defended target has been lost.
    void DeffTargetDestr();

    static void Describe(Type<MissionManager>& type);

private:
    void Created() override;

    float startTime = 0;
};

}  // namespace talvoran
