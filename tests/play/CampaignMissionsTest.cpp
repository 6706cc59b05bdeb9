/*
 * Plays campaign missions from take-off to their end: with an automatic pilot who fights, with
 * nobody at the controls, and for some defences with a pilot who stays far away. Each mission and
 * aircraft pair is a test parameter, and TakeOff turns it into a saved profile and a running
 * flight. The winning test then restarts the game and compares the stored profile with the results
 * it saw.
 */
#include "game/missions/objectives/DeffendTarget.h"
#include "game/missions/results/EndMission.h"
#include "game/weapons/WeaponManager.h"
#include "support/Pilot.h"
#include "support/Sortie.h"

namespace talvoran {

namespace {

// The values are written to the profile as aircraft ids, so they must match the game's own
// numbering.
enum AircraftId { Kestrel = 0, Shrike = 1, Bustard = 2, Petrel = 3, Skua = 4, Saker = 5 };

/// A mission, and an aircraft that a player has by then.
struct Assignment {
    const char* mission;
    AircraftId aircraft = Kestrel;
};

// Also supplies the test names, so a mission must be letters, digits or underscores and unique
// within its list.
void PrintTo(const Assignment& assignment, std::ostream* out) { *out << assignment.mission; }

const Assignment Defences[] = {
    {"HoldTheHarbour"}, {"SafePassage"}, {"CinderWells", Bustard}, {"Whiteout", Saker}, {"DeckWatch", Petrel}};
/// Defences whose friend keeps her life in the older carrier bar. How she sinks is in the mission's own tests.
const Assignment CarrierDefences[] = {{"OldSchool", Shrike}};
const Assignment Attacks[] = {{"FirstStrike"},        {"UnderTheRadar"},         {"LastLight"},
                              {"DustTrail", Bustard}, {"DownTheThroat", Shrike}, {"JackalsDen", Petrel},
                              {"ColdIron", Petrel},   {"Sovereign", Skua},       {"Moonlighting", Bustard}};

class PlaythroughMission : public Sortie, public testing::WithParamInterface<Assignment> {
public:
    /// With no more ammunition than a new profile is issued.
    void TakeOff() {
        Boot();
        Profile().airplaneIDSelected = GetParam().aircraft;
        // The choice is saved and read back by the restart, so the flight begins from a stored
        // profile as a player's would.
        Player::Save();
        Restart();
        TakeOffInto(std::string("missions/") + GetParam().mission);
        ASSERT_EQ(Result().airplaneID, GetParam().aircraft);
    }
};

TEST_P(PlaythroughMission, ThePilotWinsAndTheResultIsSaved) {
    TakeOff();
    {
        // The pilot is destroyed with this block, before the results are clicked through.
        const Pilot pilot(*this);
        EXPECT_TRUE(RunUntil([&] { return Flown().enemiesKilled > 0; }, 25s)) << "the action is slow to begin";
        ASSERT_TRUE(RunUntil(IsOver, 280s));
    }
    ASSERT_TRUE(Result().success) << Flown().KillsBalance();
    const bool finale = EndMission::Instance()->endGame;
    ASSERT_TRUE(ComesToShow("to continue", 40s));
    // The last mission of a campaign needs one more touch before the money is paid.
    if (finale) ClickAt({640, 360});
    ASSERT_TRUE(RunUntil([&] { return Result().receivedMoney > 0; }, 10s));
    // Copied before the restart replaces the live state. A new profile starts with 40,000.
    const int id = Flown().missionID, rank = Result().rank, money = 40'000 + Result().receivedMoney;
    const int missiles = WeaponManager::Weapons()[0].amount;
    EXPECT_GT(Result().receivedMoney, Flown().reward);

    Restart();
    Boot();
    EXPECT_TRUE(Profile().IsMissionCompleted(id));
    EXPECT_EQ(Profile().MissionRank(id), rank);
    EXPECT_EQ(Profile().Score(), money);
    EXPECT_EQ(Profile().AmmoAmount[0], missiles);
}

TEST_P(PlaythroughMission, IsLostByAPilotWhoDoesNothing) {
    TakeOff();
    ASSERT_TRUE(RunUntil(IsOver, 280s));
    EXPECT_FALSE(Result().success);
}

INSTANTIATE_TEST_SUITE_P(PlaythroughAttacks, PlaythroughMission, testing::ValuesIn(Attacks),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(PlaythroughDefences, PlaythroughMission, testing::ValuesIn(Defences),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(PlaythroughCarrierDefences, PlaythroughMission, testing::ValuesIn(CarrierDefences),
                         testing::PrintToStringParamName());

using PlaythroughDefence = PlaythroughMission;

// The alias gives this test a suite of its own, so it runs for Defences alone and not for attacks
// or carrier defences.
TEST_P(PlaythroughDefence, IsLostByAPilotWhoKeepsOutOfIt) {
    TakeOff();
    Pilot pilot(*this);
    pilot.FlyTo({-8000, 2500, -9000});
    // Invincible for 300 seconds, longer than the 280 waited, so the mission can only be lost
    // through the target and not through the pilot's death.
    Aircraft().SetTemporalyInvencibility(300);
    ASSERT_TRUE(RunUntil(IsOver, 280s));
    EXPECT_TRUE(Result().failedToProtectedTarget) << Find<DeffendTarget>().life;
}

INSTANTIATE_TEST_SUITE_P(Playthrough, PlaythroughDefence, testing::ValuesIn(Defences),
                         testing::PrintToStringParamName());

}  // namespace

}  // namespace talvoran
