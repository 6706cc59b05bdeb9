/*
 * Keeps the list of missions and the one being played. On creation it loads the list, settles the
 * current mission and localizes it; `StartMission` later sets the clock and the mission going.
 * Arrivals and lost targets reported by the scene are turned into a win or a failure.
 */
#include "game/missions/MissionManager.h"

#include "engine/scene/Type.h"
#include "game/content/GameContentController.h"
#include "game/missions/GameController.h"
#include "game/profile/ContainerPlayers.h"

namespace talvoran {

void MissionManager::Describe(Type<MissionManager>& type) {
    type.Order(-30)
        .Field<&MissionManager::loadCampaignOnly>()
        .Field<&MissionManager::currentMission>()
        .Operation("FollowerArrived", &MissionManager::FollowerArrived)
        .Operation("SuccessMessage", &MissionManager::SuccessMessage)
        .Operation("EnemyInstatiated", &MissionManager::EnemyInstatiated)
        .Operation("ActivatedEnemy", &MissionManager::ActivatedEnemy)
        .Operation("LoadCampaign", &MissionManager::LoadCampaign)
        .Operation("LoadAllMissions", &MissionManager::LoadAllMissions);
}
TALVORAN_COMPONENT(MissionManager);

void MissionManager::Created() {
    // An instance that is turned away stops here and loads nothing.
    if (!RegisterOrDestroy()) return;
    if (loadCampaignOnly)
        LoadCampaign();
    else
        LoadAllMissions();
    // A mission assigned beforehand wins over one found among the children. There may be neither,
    // and then nothing is localized.
    if (!currentMission) currentMission = Owner().GetInChildren<Mission>();
    if (currentMission) currentMission->LocalizeStrings();
}

void MissionManager::LoadCampaign() {
    missions = GameContentController::GetMissionsFromCampaign(ContainerPlayers::CurrentSelected()->CampaignKey());
}

void MissionManager::LoadAllMissions() { missions = GameContentController::GetAllMissions(); }

// Returns the first match, or an empty reference if the loaded list lacks the id. With
// `loadCampaignOnly`, that list holds one campaign's missions.
Ref<Mission> MissionManager::GetMissionByID(int id) const {
    for (const Ref<MissionRecord>& mission : missions)
        if (mission->missionID == id) return mission.As<Mission>();
    return {};
}

Ref<Mission> MissionManager::GetNextMission() const {
    return GetMissionByID(ContainerPlayers::CurrentSelected()->NextMissionID());
}

List<std::string> MissionManager::GetTips() const {
    const Ref<Campaign> campaign =
        GameContentController::GetCampaign(ContainerPlayers::CurrentSelected()->CampaignKey());
    return campaign ? campaign->GetTips() : List<std::string>();
}

void MissionManager::StartMission() {
    // `GameController::CheckDiveDown` measures its window from this moment.
    startTime = Time::Now();
    currentMission->StartMission();
}

void MissionManager::FollowerArrived() {
    // An arrival wins only a defence mission; in the other types it changes nothing.
    if (currentMission->type == MissionType::DEFEND) currentMission->ForcePass();
}

void MissionManager::DeffTargetDestr() {
    // The profile is told first, then the controller fails the mission, which closes the stage 3
    // seconds later.
    ContainerPlayers::CurrentSelected()->FailedToDefendTarget();
    GameController::Instance()->TargetFriendDestroyed();
}

}  // namespace talvoran
