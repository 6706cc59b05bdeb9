/*
 * Lets an automatic pilot play whole missions, then checks the outcome and what is saved of it. In
 * one test it fights to the end, and the game is restarted to compare the profile with values
 * noted before. In the other it stays far away and the protected target must be lost.
 */
#include "game/missions/objectives/DeffendTarget.h"
#include "game/services/coins/ui/IngameRetryCoins.h"
#include "game/weapons/WeaponManager.h"
#include "support/Pilot.h"
#include "support/Sortie.h"

namespace talvoran {

namespace {

class PlaythroughIsles : public Sortie, public testing::WithParamInterface<std::string> {
public:
    void TakeOff() {
        BootInto("missions/" + GetParam());
        RunFrames(3);
    }
    // A mission also counts as over when the offer to retry opens, so a pilot who is shot down
    // does not wait out the limit.
    static bool IsOver() { return Controller().MissionEnded() || IngameRetryCoins::IsOpen(); }
    static std::string Name(const testing::TestParamInfo<std::string>& info) { return info.param; }
};

TEST_P(PlaythroughIsles, ThePilotWinsAndTheResultIsSaved) {
    TakeOff();
    {
        // The scope ends the pilot before the results are clicked through.
        const Pilot pilot(*this);
        EXPECT_TRUE(RunUntil([&] { return Flown().enemiesKilled > 0; }, 25s)) << "the action is slow to begin";
        ASSERT_TRUE(RunUntil(IsOver, 280s));
    }
    ASSERT_TRUE(Result().success) << Flown().KillsBalance();
    const bool finale = Flown().HasTimeToWin;
    ASSERT_TRUE(ComesToShow("to continue", 40s));
    if (finale) ClickAt({640, 360});
    ASSERT_TRUE(RunUntil([&] { return Result().receivedMoney > 0; }, 10s));
    // The profile starts with 40,000, so the saved score must be that plus the reward.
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

INSTANTIATE_TEST_SUITE_P(Playthrough, PlaythroughIsles,
                         testing::Values("FirstStrike", "UnderTheRadar", "HoldTheHarbour", "SafePassage", "LastLight"),
                         PlaythroughIsles::Name);

using PlaythroughDefence = PlaythroughIsles;

TEST_P(PlaythroughDefence, IsLostByAPilotWhoKeepsOutOfIt) {
    TakeOff();
    Pilot pilot(*this);
    pilot.FlyTo({-8000, 2500, -9000});
    // Invulnerable for 300 s, longer than the 280 s limit, so that being shot down cannot be the
    // cause of the loss.
    Aircraft().SetTemporalyInvencibility(300);
    ASSERT_TRUE(RunUntil(IsOver, 280s));
    EXPECT_TRUE(Result().failedToProtectedTarget) << Find<DeffendTarget>().life;
}

INSTANTIATE_TEST_SUITE_P(Playthrough, PlaythroughDefence, testing::Values("HoldTheHarbour", "SafePassage"),
                         PlaythroughIsles::Name);

}  // namespace

}  // namespace talvoran
