#include "backends/AdNetwork.h"
#include "game/missions/results/EndMission.h"
#include "game/services/ads/AdmobManager.h"
#include "support/Menus.h"
#include "support/Sortie.h"

namespace talvoran {

namespace {

/// The review prompt, the house ads and the interstitials, which come one at a time.
class PlayInterruptions : public Sortie {
protected:
    void SetUp() override {
        Sortie::SetUp();
        WriteDataFile("remote-config.json",
                      R"({"interstitial_cooldown": "30s", "interstitial_cooldown_from_session_start": "0s"})");
    }
    void Win() {
        Flown().enemiesKilled = Flown().totalEnemies = 1;
        Controller().MissionInstantCompleted();
    }
    /// From the results to the mission screen, with what comes on the way left to itself.
    [[nodiscard]] bool WinAndLeave() {
        Win();
        LeaveTheResults();
        return RunUntil([] { return Scenes::ActiveName() == "MissionScreen"; }, 10s) && (Run(2s), true);
    }
    /// Back into the air, where the player plays on with a touch.
    void FlyAgain(Duration before) {
        Scenes::Load(Scene);
        ASSERT_TRUE(Reaches(Scene));
        RunFrames(3);
        ClickAt({640, 200});
        Run(before);
    }
};

TEST_F(PlayInterruptions, TheHouseAdWaitsForPlayAndTheCoolDownAfterTheReviewPrompt) {
    Fly();
    ASSERT_TRUE(WinAndLeave());
    ASSERT_EQ(Reported("rating_impression"), 1);
    EXPECT_FALSE(HouseAdShowing()) << "straight after the review prompt";

    FlyAgain(1s);
    ASSERT_TRUE(WinAndLeave());
    EXPECT_FALSE(HouseAdShowing()) << "played on, but within the cool-down since the prompt";
    EXPECT_EQ(Reported("rating_impression"), 1);

    FlyAgain(30s);
    ASSERT_TRUE(WinAndLeave());
    EXPECT_TRUE(HouseAdShowing());
}

TEST_F(PlayInterruptions, TheResultsPromotionHoldsTheReviewPromptAndTheHouseAdBack) {
    Fly();
    Win();
    Run(0.3s);
    EndMission& screen = Find<EndMission>();
    screen.StopAllRoutines();
    Named("UIManager/Text").SetActive(true);
    screen.StartRoutine(screen.MissionClearStatsOld());
    ASSERT_TRUE(ComesToShow("Find out more", 10s));
    Tap(Key::Escape);
    Run(1s);
    screen.TouchScreen();
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "MissionScreen"; }, 10s));
    Run(2s);
    EXPECT_EQ(Reported("rating_impression"), 0);
    EXPECT_FALSE(HouseAdShowing());
}

TEST_F(PlayInterruptions, AnalyticsNameTheHouseAdAndAFailureLeavesTheOpenAdOpen) {
    Fly();
    Win();
    LeaveTheResults();
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "MissionScreen"; }, 10s));
    Run(2s);
    FlyAgain(30s);
    ASSERT_TRUE(WinAndLeave());
    ASSERT_TRUE(HouseAdShowing());
    RunFrames();
    const std::string events = ReadDataFile("analytics.jsonl");
    EXPECT_NE(events.find(R"("ad_platform":"local")"), events.npos) << events;
    EXPECT_NE(events.find(R"("ad_format":"house_ad")"), events.npos);
    EXPECT_EQ(events.find("IronSource"), events.npos);

    // A late failure of some other ad tells nothing of the one that is open.
    AD::AdmobManager& front = *AD::AdmobManager::Instance();
    ASSERT_TRUE(front.HasAdInterstitialOpened());
    backends::AdNetwork::Get().onShowFailed(backends::AdNetwork::Format::Rewarded, "late");
    EXPECT_TRUE(front.HasAdInterstitialOpened());
    SkipHouseAd(*this);
    EXPECT_FALSE(front.HasAdInterstitialOpened());
}

}  // namespace

}  // namespace talvoran
