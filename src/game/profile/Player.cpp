/*
 * Keeps a profile's money, unlocks and mission records. NewMission opens an attempt from the
 * current selection, the AddMissionResult overloads complete it and pass it on to the last of
 * them, and that one updates the record and informs ProfileServices. Changes stay in memory until
 * a save, which goes through ContainerPlayers.
 */
#include "game/profile/Player.h"

#include <algorithm>

#include "engine/system/Format.h"
#include "game/app/StateKeeper.h"
#include "game/content/GameContentController.h"
#include "game/core/Seam.h"
#include "game/profile/ContainerPlayers.h"
#include "game/profile/ProfileServices.h"

namespace talvoran {

namespace {

// Adding in double keeps the sum itself from overflowing at the largest int.
void CountOneMore(int& count) { count = ToInt(count + 1.0); }

}  // namespace

Player::Player(int indexPlayer)
    : airplaneIDSelected(StateKeeper::Instance().freeAirplane), id(indexPlayer), slotIndex(airplaneIDSelected) {}

void Player::SetScore(long long amount) {
    // Takes a long long so that a sum beyond the range of int is cut to MAX_SCORE instead of
    // wrapping; a negative amount becomes 0.
    score = static_cast<int>(Clamp<long long>(amount, 0, MAX_SCORE));
    OnScoreChanged(score);
}

bool Player::TrySpendScore(int amount) {
    if (!CanAfford(amount)) return false;
    SetScore(static_cast<long long>(score) - amount);
    return true;
}

bool Player::TrySpendScore(int amount, int& missingAmount) {
    // Worked out before the money is spent, and set on success too: a price of 500 with 800 in
    // hand gives -300.
    missingAmount = ToInt(static_cast<double>(amount) - score);
    return TrySpendScore(amount);
}

Player::MissionData& Player::RecordOf(int missionID) {
    MissionData& record = missionsState[missionID];
    record.slotId = missionID;
    return record;
}

bool Player::NewMissionMsgPlayed(int missionID) {
    if (CheckNewMissionMsgPlayer(missionID)) return true;
    // Called only for its effect: it leaves a record for the mission.
    RecordOf(missionID);
    return false;
}

// Tells whether the airplane was unlocked before the call, so the first call for an id adds it and
// returns false.
bool Player::UnlockedAirplane(int airplaneId) {
    if (airplanesUnlocked.Contains(airplaneId)) return true;
    airplanesUnlocked.push_back(airplaneId);
    return false;
}

void Player::ChoosedCampaign(const Campaign& camp) { currentCampaign = currentCampaignName = camp.campaign_name; }

void Player::SetNextMission(MissionRecord& mission) {
    nextMissionID = lastIndexMissiomByMode[CampaignKey()] = mission.missionID;
    selectedMission = mission;
}

void Player::SelectNextMissionInCurrentCampaign() {
    const Ref<Campaign> campaign = GameContentController::GetCampaign(currentCampaignName.value_or(""));
    // Without a campaign or a next mission the stored index stays as it is. nextMissionID is not
    // moved either way.
    if (const Ref<MissionRecord> next = campaign ? campaign->GetNextMission(nextMissionID) : nullptr)
        lastIndexMissiomByMode[CampaignKey()] = next->missionID;
}

void Player::NewMission(const std::string& missionName, Difficult difficult, const std::string& airplaneName,
                        const std::string& achievementID) {
    lastMission = std::exchange(currentMission, std::make_unique<MissionResult>());
    MissionResult& result = *currentMission;
    result.missionID = nextMissionID;
    // Starts from the rank on record, so that a weaker attempt cannot lower it later.
    result.rank = missionsState.GetOr(nextMissionID, {}).rank;
    result.airplaneName = airplaneName;
    result.airplaneID = airplaneIDSelected;
    result.startingMoney = score;
    result.SetControlType();
    result.missionName = missionName;
    result.achievementID = achievementID;
    result.difficult = difficult;
    result.time = NoTime;
}

void Player::AddMissionResult(int rank, int receivedMoney, float time) {
    // Keeps the better time: with 95 seconds on record, an attempt of 110 leaves 95.
    CurrentMission()->time = std::min(GetMissionTime(CurrentMission()->missionID), time);
    AddMissionResult(rank, receivedMoney);
}

void Player::AddMissionResult(int rank, int receivedMoney) {
    MissionResult& result = *CurrentMission();
    result.rank = std::max(result.rank, rank);
    result.receivedMoney = receivedMoney;
    AddMissionResult(result);
}

void Player::AddMissionResult(const MissionResult& mr) {
    // A failed attempt counts as a death and leaves the mission's record untouched.
    if (!mr.success) return CountOneMore(deaths);
    CountOneMore(missionsCompleted);
    // Has to come before the record is written, or the old rank would already be the new one and
    // five stars would never be reported.
    if (MissionRank(mr.missionID) != FiveStarRank && mr.rank == FiveStarRank)
        Seam<ProfileServices>::Get().GotFiveStar();
    // Replaces the whole record without comparing, so the caller must pass the best rank and time,
    // as the overloads above do.
    RecordOf(mr.missionID) = {mr.missionID, MissionData::State::Completed, mr.rank, mr.time};
    Seam<ProfileServices>::Get().MissionCompleted(mr);
}

void Player::PopulateCurrentMissionRemainingMissiles() {
    MissionResult& result = *CurrentMission();
    int slot = 0;
    // The order of this list is the order of the ammunition slots, 0 for remMissiles up to 4 for
    // remRockets, so the two must change together.
    for (int* left : {&result.remMissiles, &result.remMultis, &result.remBombs, &result.remAGM, &result.remRockets})
        *left = Seam<AmmunitionLeft>::Get().MissilesLeft(slot++);
}

void Player::SkippedMission() {
    RecordOf(nextMissionID).state = MissionData::State::Skipped;
    // With no attempt open there is nothing to report, but the skip is still recorded and saved.
    if (const Ref<MissionResult> result = CurrentMission())
        Seam<ProfileServices>::Get().SkippedMission(ToText(result->missionID), result->missionName,
                                                    result->airplaneName);
    Save();
}

// Writes the profile in the selected slot, which need not be this object: called on a tutorial
// profile, it saves the slot's own.
void Player::Save() { ContainerPlayers::SaveCurrentPlayer(); }

void Player::PrintStatus() const {
    Log::Info(
        Format("id:{0} bullets shot:{1} \nbullets hit: {2}\nmissiles shot: {3}\nmissiles hit: {4}\nships killed: {5}\n "
               "planes killed: {6}\n money {7}",
               id, bulletsShot, bulletsHit, missilesShot, missilesHit, shipsKilled, planesKilled, score));
}

}  // namespace talvoran
