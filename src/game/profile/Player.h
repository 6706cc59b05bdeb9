#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Event.h"
#include "game/core/Collections.h"
#include "game/profile/MissionResult.h"

namespace talvoran {

class Campaign;
class MissionRecord;

/// One profile: money, progress, aircraft and ammunition, and the result of the mission being flown.
class Player : public Entity {
public:
    static constexpr int MAX_SCORE = 999'999'999;
    static constexpr int FiveStarRank = 4;
    static constexpr float NoTime = std::numeric_limits<float>::max();

    struct MissionData {
        enum class State { Available, Skipped, Completed };

        int slotId = 0;  ///< the mission's id
        State state = State::Available;
        int rank = 0;
        float time = NoTime;  ///< the best of a free-flight course, in seconds

        bool operator==(const MissionData&) const = default;
    };

    struct AirplaneData {
        int airplaneID = 0;
        OrderedMap<int, int> ammoAmount;
    };

    explicit Player(int indexPlayer);

    // What is saved.
    int airplaneIDSelected;  ///< catalogue id
    int id;                  ///< the slot that it was made for
    int missionsCompleted = 0;
    int deaths = 0;
    int bulletsShot = 0, bulletsHit = 0, missilesShot = 0, missilesHit = 0, shipsKilled = 0, planesKilled = 0;
    int slotIndex;  ///< the selected aircraft's place in the hangar
    int nextMissionID = 0;
    std::optional<std::string> currentCampaign;
    std::optional<std::string> currentCampaignName;
    OrderedMap<int, MissionData> missionsState;
    List<std::string> campaignsCompleted;
    List<int> airplanesAcquired;
    OrderedMap<std::string, int> lastIndexMissiomByMode;  ///< for each campaign, the mission that its screens start at
    List<int> airplanesUnlocked;                          ///< those that have been announced
    int lastHintIndex = 0;
    OrderedMap<int, int> AmmoAmount;  ///< by weapon slot

    Event<int> OnScoreChanged;

    /// The money, which never leaves 0..`MAX_SCORE`.
    int Score() const { return score; }
    void SetScore(long long amount);
    void AddScore(int scr) { SetScore(static_cast<long long>(score) + scr); }
    bool CanAfford(int amount) const { return score >= amount; }
    bool TrySpendScore(int amount);
    bool TrySpendScore(int amount, int& missingAmount);

    bool IsMissionCompleted(int missionid) const { return StateOf(missionid) == MissionData::State::Completed; }
    bool IsMissionSkipped(int missionid) const { return StateOf(missionid) == MissionData::State::Skipped; }
    /// -1 without a record.
    int MissionRank(int missionID) const { return missionsState.GetOr(missionID, {.rank = -1}).rank; }
    float GetMissionTime(int missionID) const { return missionsState.GetOr(missionID, {}).time; }
    bool CheckNewMissionMsgPlayer(int missionID) const { return missionsState.Contains(missionID); }
    /// Whether the mission was announced before. From now on it was.
    bool NewMissionMsgPlayed(int missionID);

    bool IsAirplaneAcquired(int airplaneId) const { return airplanesAcquired.Contains(airplaneId); }
    void AcquireAirplane(int airplaneId) { airplanesAcquired.push_back(airplaneId); }
    /// Whether the aircraft was announced before. From now on it was.
    bool UnlockedAirplane(int airplaneId);

    void ChoosedCampaign(const Campaign& camp);
    /// The look-up name of the campaign being played; empty before one is chosen.
    std::string CampaignKey() const { return currentCampaign.value_or(""); }
    bool IsCampaignCompleted(const std::string& campID) const { return campaignsCompleted.Contains(campID); }
    bool IsCurrentCampaignCompleted() const { return currentCampaignName && IsCampaignCompleted(*currentCampaignName); }
    void SetNextMission(MissionRecord& mission);
    /// The id of the mission chosen last, which a new result takes.
    int NextMissionID() const { return nextMissionID; }
    /// Absent until a mission is chosen in this run.
    Ref<MissionRecord> SelectedMission() const { return selectedMission; }
    int LastMissionCurrentCampaign() const { return lastIndexMissiomByMode.GetOr(CampaignKey(), -1); }
    void SelectNextMissionInCurrentCampaign();

    /// Absent until a mission has begun.
    Ref<MissionResult> CurrentMission() const { return currentMission.get(); }
    Ref<MissionResult> LastMission() const { return lastMission.get(); }
    void NewMission(const std::string& missionName, Difficult difficult, const std::string& airplaneName,
                    const std::string& achievementID);
    /// Closes the open result. The caller has added the money already.
    void AddMissionResult(int rank, int receivedMoney);
    void AddMissionResult(int rank, int receivedMoney, float time);
    void FailedToDefendTarget() { CurrentMission()->failedToProtectedTarget = true; }
    /// Notes in the open result what ammunition the aircraft has left.
    void PopulateCurrentMissionRemainingMissiles();
    void SkippedMission();

    int MissionsPlayed() const { return ToInt(static_cast<double>(missionsCompleted) + deaths); }
    int ReceivedMoneyOnLastMission() const { return currentMission ? currentMission->receivedMoney : 0; }
    /// Saves the selected slot's profile, which is never the tutorial's.
    static void Save();
    void PrintStatus() const;

private:
    friend struct PlayerFormatter;

    MissionData::State StateOf(int missionID) const { return missionsState.GetOr(missionID, {}).state; }
    MissionData& RecordOf(int missionID);
    void AddMissionResult(const MissionResult& mr);

    int score = 40'000;
    Ref<MissionRecord> selectedMission;
    std::unique_ptr<MissionResult> currentMission;
    std::unique_ptr<MissionResult> lastMission;
};

}  // namespace talvoran
