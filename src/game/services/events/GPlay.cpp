/*
 * Reports the game's progress to the platform's game services and keeps profile data in the
 * preferences. Gameplay calls arrive as events such as a kill, a purchase or a finished mission,
 * and become event counts, achievement steps or unlocks. Most achievement queries need a login and
 * answer through callbacks, while Report unlocks directly. RecheckAchievements goes through the
 * profile again and requests what it has already earned. The slot functions at the end stand apart
 * and need no login.
 */
#include "game/services/events/GPlay.h"

#include <algorithm>

#include "engine/scene/Phase.h"
#include "engine/system/Crypto.h"
#include "engine/system/Format.h"
#include "engine/system/Preferences.h"
#include "game/app/StateKeeper.h"
#include "game/content/GameContentController.h"
#include "game/flight/PlaneManager.h"
#include "game/localization/Localization.h"
#include "game/missions/Mission.h"
#include "game/profile/ContainerPlayers.h"
#include "game/services/events/GameEventsManager.h"

namespace talvoran {

namespace {

using Achievements = std::vector<backends::GameServices::Achievement>;

constexpr const char* FirstMission = "first_mission";
constexpr const char* FiveStars = "five_stars";
constexpr const char* EnemyKills = "enemy_kills";
constexpr const char* Collector = "collector";

PerRun<GPlay> instance;

// The local game services know no account: the player signed in there is the profile that flies, named as the profile
// list names it.
void NameTheLocalPlayer() {
    backends::GameServices::NameLocalPlayer([] {
        const Ref<Player> player = ContainerPlayers::CurrentSelected();
        return Localization::GlobalStr("PROF_PROFILE") + " " +
               ToText(player ? player->id : ContainerPlayers::SlotSelected());
    });
}
const PhaseHook naming(Phase::BeforeFirstScene, NameTheLocalPlayer);

std::string SlotKey(int slot) { return "zarvel_data_" + std::to_string(slot); }

const char* CompletionEventOf(StateKeeper::gameMode mode) {
    switch (mode) {
        case StateKeeper::gameMode::CAMPAIGN: return "campaign_mission_completed";
        case StateKeeper::gameMode::SURVIVAL: return "survival_completed";
        case StateKeeper::gameMode::FREE_FLIGHT: return "free_flight_completed";
        // Modes without an event give null, and MissionCompleted then counts nothing.
        default: return nullptr;
    }
}

bool HasFiveStarsThroughout(const Player& player, const Campaign& campaign) {
    // A campaign with an empty mission list passes, as all_of is true for no elements.
    return std::ranges::all_of(campaign.GetMissionsList(), [&](const Ref<MissionRecord>& mission) {
        return player.MissionRank(mission->missionID) >= Player::FiveStarRank;
    });
}

}  // namespace

GPlay& GPlay::Instance() { return *instance; }

void GPlay::Login(Callback success_callback, Callback failure_callback, bool force) {
    using Prompt = backends::GameServices::Prompt;
    // The callbacks are captured by copy because the answer may come after Login has returned.
    platform.Authenticate(force ? Prompt::CanPromptAlways : Prompt::CanPromptOnce, [=, this](Status answer) {
        status = answer;
        // Means that an attempt has ended, not that it succeeded. Both fields are set before the
        // callback runs, so it can already rely on them.
        IsLogginCompleted = true;
        if (const Callback& callback = answer == Status::Success ? success_callback : failure_callback) callback();
    });
}

void GPlay::LogOut() {
    if (!IsLogged()) return;
    platform.SignOut();
    status = Status::NotAuthenticated;
}

// The result says only whether the question was asked; the answer itself goes to the callback. An
// id that the platform does not list never gets a callback.
bool GPlay::IsAchievementUnlocked(const std::string& aID, std::function<void(bool)> onAchievUnlock) {
    if (!IsLogged()) return false;
    platform.LoadAchievements([=](const Achievements& all) {
        const auto found = std::ranges::find(all, aID, &Achievements::value_type::id);
        if (found != all.end()) onAchievUnlock(found->completed);
    });
    return true;
}

void GPlay::UnlockAchievement(const std::string& aID) {
    // Without a login, or for an id the platform does not list, this does nothing.
    IsAchievementUnlocked(aID, [=, this](bool completed) {
        if (!completed) platform.Unlock(aID);
    });
}

// Unlike UnlockAchievement, this checks neither the login nor whether the achievement is already
// complete. The log line appears only if the platform accepts the unlock.
void GPlay::Report(const std::string& aID, const char* logLine) {
    if (platform.Unlock(aID)) Log::Info(logLine);
}

void GPlay::EnemyKilledStep(const List<std::string>& aID) {
    if (!IsLogged()) return;
    platform.LoadAchievements([=, this](const Achievements& all) {
        // Gives one step to the first unfinished rung, in the order of aID and not in the
        // platform's. With A complete and B and C open, only B advances, because the return leaves
        // the whole callback. Rungs the platform does not list are passed over.
        for (const std::string& rung : aID)
            for (const auto& achievement : all)
                if (achievement.id == rung && !achievement.completed) return ProgressAchievement(rung, 1);
    });
}

// Both are ladders of one rung.
void GPlay::GotFiveStar() { EnemyKilledStep({FiveStars}); }
void GPlay::GenericEnemyKilled() { EnemyKilledStep({EnemyKills}); }

void GPlay::AirplaneBought(const std::string&) {
    if (IsLogged()) platform.IncrementEvent("aircraft_bought", 1);
    CheckCollection();
}

void GPlay::MissionCompleted(int) {
    // Only the event count depends on the login; the checks below run without one.
    if (const char* event = CompletionEventOf(StateKeeper::Instance().GameMode()); event && IsLogged())
        platform.IncrementEvent(event, 1);
    // Comparing with 1 expects the profile to have counted this mission already, so the caller
    // must do that first.
    if (ContainerPlayers::CurrentSelected()->missionsCompleted == 1) Report(FirstMission, "First steps unlocked.");
    CheckCampaign();
}

void GPlay::CheckCampaign() {
    Player& player = *ContainerPlayers::CurrentSelected();
    const Ref<Campaign> campaign = GameContentController::GetCampaign(player.CampaignKey());
    if (!campaign) return;
    // Recording the name in the profile lets RecheckAchievements find the campaign later.
    if (!player.IsCampaignCompleted(campaign->campaign_name) &&
        campaign->MissionsCompleted() >= campaign->GetMissionsList().Count()) {
        player.campaignsCompleted.push_back(campaign->campaign_name);
        Report(campaign->AchievementID(), "Campaign Completed Unlocked");
        GameEventsManager::Instance().FinishedCampaign(campaign->campaign_name);
    }
    // Stands outside the block above because the ranks can reach five stars after the campaign was
    // completed, when a mission is flown again.
    if (HasFiveStarsThroughout(player, *campaign))
        Report(campaign->AchievementGeneralID(), "Campaign Completed all General Unlocked");
}

void GPlay::CheckCollection() {
    // Only the first entry of the result decides.
    if (!PlaneManager::Instance() || !PlaneManager::Instance()->UnlockAchievAirplanes()[0]) return;
    Log::Info("Player have all Free Airplanes");
    Report(Collector, "Collector Unlocked");
}

void GPlay::RecheckAchievements() {
    const Ref<Player> player = ContainerPlayers::CurrentSelected();
    if (!player || !IsLogged()) return;
    const List<Ref<MissionRecord>> missions = GameContentController::GetAllMissions();
    for (const auto& [id, record] : player->missionsState) {
        if (record.state != Player::MissionData::State::Completed) continue;
        UnlockAchievement(FirstMission);
        // Missions are matched by the record's slotId, not by the key it is stored under.
        // UnlockAchievement asks the platform first, so what is already complete is not unlocked
        // again.
        for (const Ref<MissionRecord>& mission : missions)
            if (mission->missionID == record.slotId) UnlockAchievement(mission.As<Mission>()->AchievementID());
    }
    for (const std::string& name : player->campaignsCompleted) {
        const Ref<Campaign> campaign = GameContentController::GetCampaign(name);
        // A campaign name the content no longer knows is skipped, and the rest are still checked.
        if (!campaign) continue;
        UnlockAchievement(campaign->AchievementID());
        if (HasFiveStarsThroughout(*player, *campaign)) UnlockAchievement(campaign->AchievementGeneralID());
    }
    CheckCollection();
}

void GPlay::SaveData(int slot, const std::string& data) {
    // Base64 turns arbitrary bytes into plain text that a string preference can hold.
    Preferences::SetString(SlotKey(slot), Crypto::ToBase64(data));
}
void GPlay::DeleteData(int slot) { Preferences::DeleteKey(SlotKey(slot)); }

void GPlay::LoadData(int slot, const std::function<void(int, const std::string&)>& loaded,
                     const std::function<void(int)>& failed) {
    // Exactly one of the two callbacks runs, and it runs before LoadData returns.
    if (const std::optional<std::string> data = Crypto::FromBase64(Preferences::GetString(SlotKey(slot))))
        return loaded(slot, *data);
    Log::Error("Profile {} cannot be read: it is not Base64", slot);
    failed(slot);
}

void GPlay::KeepDataAside(int slot) {
    const std::string text = Preferences::GetString(SlotKey(slot));
    for (int copy = 1;; ++copy) {
        const std::string key = fmt::format("{}_damaged_{}", SlotKey(slot), copy);
        // The text is also passed as the default, so the comparison holds both for a free key and
        // for one that already has this very copy. If copy 1 holds other text and copy 2 is free,
        // the data goes to 2. A second call with the same text stops at 2 again, so no earlier
        // copy is overwritten and no duplicate is made.
        if (Preferences::GetString(key, text) == text) return Preferences::SetString(key, text);
    }
}

}  // namespace talvoran
