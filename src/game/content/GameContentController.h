#pragma once

#include "engine/scene/SceneSingle.h"
#include "game/content/Campaign.h"

namespace talvoran {

/// The campaigns of each game mode.
struct Content {
    List<Ref<Campaign>> campaigns, survivals, freeFlights, landing;

    /// The campaign of that look-up name, in any mode. An empty name gives the first campaign.
    Ref<Campaign> HasID(const std::string& campID) const;
    List<Ref<MissionRecord>> GetMissionsFromCampaign(const std::string& campID) const;
    static List<Ref<MissionRecord>> GetMissionsFromCampaign(const List<Ref<Campaign>>& camp);
    List<Ref<MissionRecord>> GetAllMissions() const { return GetMissionsFromCampaign(AllCampaigns()); }
    List<Ref<Campaign>> AllCampaigns() const;

    static void Describe(Type<Content>& type);
};

/// Answers questions about the playable content. In a scene without one the answers are empty, absent or -1.
class GameContentController : public Component, public SceneSingle<GameContentController> {
public:
    Content gameContent;

    static const Content* GetContent() { return instance ? &instance->gameContent : nullptr; }
    static List<Ref<Campaign>> GetCampaignsByGameMode();
    static Ref<Campaign> GetFirstCampaign();
    /// Its place among those of the current mode; 0 when it is not among them.
    static int GetCampaignIndex(const std::string& campID);
    static Ref<Campaign> GetCampaign(const std::string& campID);
    static List<Ref<MissionRecord>> GetMissionsFromCampaign(const std::string& campID);
    static List<Ref<MissionRecord>> GetAllMissions();

    static void Describe(Type<GameContentController>& type);

private:
    void Created() override { (void)RegisterOrDestroy(); }
};

}  // namespace talvoran
