/*
 * Looks up campaigns and their missions in four lists, one for each game mode. `Content` searches
 * its own lists, and the controller's static functions forward to the content of the registered
 * instance, checking first that there is one. Queries by mode ask `StateKeeper` for the mode at
 * each call, whereas look-ups by name go through all four lists.
 */
#include "game/content/GameContentController.h"

#include "engine/scene/Type.h"
#include "game/app/StateKeeper.h"
#include "game/core/Collections.h"

namespace talvoran {

using Corvane::Core::ListExtensions::GetValueOrDefault;

void Content::Describe(Type<Content>& type) {
    type.Field<&Content::campaigns>()
        .Field<&Content::survivals>()
        .Field<&Content::freeFlights>()
        .Field<&Content::landing>();
}

List<Ref<Campaign>> Content::AllCampaigns() const {
    List<Ref<Campaign>> all;
    // The order matters to `HasID`, which takes the first match: a name used by both a campaign
    // and a survival gives the campaign.
    for (const auto* mode : {&campaigns, &survivals, &freeFlights, &landing})
        all.insert(all.end(), mode->begin(), mode->end());
    return all;
}

Ref<Campaign> Content::HasID(const std::string& campID) const {
    // An empty name ignores the game mode and gives the first entry of `campaigns`, or null when
    // that list is empty.
    if (campID.empty()) {
        Log::Warning("campID dont exist. Using the first Campaign.");
        return GetValueOrDefault(campaigns, 0);
    }
    for (const Ref<Campaign>& campaign : AllCampaigns())
        if (campaign->campaign_name == campID) return campaign;
    return {};
}

List<Ref<MissionRecord>> Content::GetMissionsFromCampaign(const std::string& campID) const {
    // `HasID` has already replaced an empty name by the first campaign, so the error below means
    // an unknown name or, for an empty one, no campaigns.
    if (const Ref<Campaign> campaign = HasID(campID)) return campaign->GetMissionsArray();
    Log::Error("Campaign ID do not exist");
    return {};
}

List<Ref<MissionRecord>> Content::GetMissionsFromCampaign(const List<Ref<Campaign>>& camp) {
    List<Ref<MissionRecord>> missions;
    for (const Ref<Campaign>& each : camp) {
        const List<Ref<MissionRecord>>& own = each->GetMissionsList();
        missions.insert(missions.end(), own.begin(), own.end());
    }
    return missions;
}

void GameContentController::Describe(Type<GameContentController>& type) {
    type.Order(-40).Field<&GameContentController::gameContent>();
}
TALVORAN_COMPONENT(GameContentController);

List<Ref<Campaign>> GameContentController::GetCampaignsByGameMode() {
    // `GetContent()` is null without an instance, so this check must come before the switch
    // dereferences it.
    if (!instance) return {};
    switch (StateKeeper::Instance().GameMode()) {
        case StateKeeper::gameMode::CAMPAIGN: return GetContent()->campaigns;
        case StateKeeper::gameMode::SURVIVAL: return GetContent()->survivals;
        case StateKeeper::gameMode::FREE_FLIGHT: return GetContent()->freeFlights;
        case StateKeeper::gameMode::LANDING: return GetContent()->landing;
    }
    return {};
}

// Null when the current mode has no campaigns or the scene has no controller.
Ref<Campaign> GameContentController::GetFirstCampaign() { return GetValueOrDefault(GetCampaignsByGameMode(), 0); }

int GameContentController::GetCampaignIndex(const std::string& campID) {
    if (!instance) return -1;
    const List<Ref<Campaign>> campaigns = GetCampaignsByGameMode();
    for (int i = 0; i < campaigns.Count(); ++i)
        if (campaigns[i]->campaign_name == campID) return i;
    // An unknown name falls back to the first place even when the list is empty, so check the list
    // before indexing with the result.
    return 0;
}

Ref<Campaign> GameContentController::GetCampaign(const std::string& campID) {
    return instance ? GetContent()->HasID(campID) : nullptr;
}

List<Ref<MissionRecord>> GameContentController::GetMissionsFromCampaign(const std::string& campID) {
    return instance ? GetContent()->GetMissionsFromCampaign(campID) : List<Ref<MissionRecord>>();
}

List<Ref<MissionRecord>> GameContentController::GetAllMissions() {
    return instance ? GetContent()->GetAllMissions() : List<Ref<MissionRecord>>();
}

}  // namespace talvoran
