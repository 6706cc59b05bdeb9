/*
 * Flies short sorties to their end and checks what the results pay, which rank they give and what
 * is saved, along with the streak popup, the review prompt, the campaign's ending and the older
 * sprite screen. Most tests start with Fly, put the tallies in place, complete the mission and
 * then wait for a text to appear, because the results are revealed over time. The profile outlives
 * Restart, which lets one test read back what was saved and makes another clear it between its
 * cases.
 */
#include "engine/audio/AudioSource.h"
#include "engine/system/Preferences.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/ShownText.h"
#include "engine/ui/canvas/Image.h"
#include "game/app/StateKeeper.h"
#include "game/missions/results/EndMission.h"
#include "game/missions/results/ScoreManager.h"
#include "game/presentation/hud/HUD.h"
#include "game/services/review/InAppReviewManager.h"
#include "game/weapons/WeaponManager.h"
#include "support/Sortie.h"

namespace talvoran {

namespace {

class PlayResults : public Sortie {
public:
    // Kills and armour have to be set before the mission completes, since the results are worked
    // out from them. lifeShare is a fraction of the full life, so 0.75 shows as 75%.
    void Win(float kills, float enemies, float lifeShare) {
        Flown().enemiesKilled = kills;
        Flown().totalEnemies = enemies;
        Aircraft().life = Aircraft().totalLife * lifeShare;
        Controller().MissionInstantCompleted();
    }
    [[nodiscard]] bool ComesToPrompt() { return ComesToShow("to continue", 30s); }
};

/// Where a sprite text that begins so stands on the screen.
Rect LettersOf(const std::string& start) {
    // The first match wins. A missing text throws, because an empty rectangle would overlap
    // nothing and let a layout check pass.
    for (const ShownText& shown : SpriteTexts())
        if (shown.text.starts_with(start)) return shown.letters;
    throw std::runtime_error("no text " + start);
}

TEST_F(PlayResults, AStreakAddsUpAndAPauseInTheKillsEndsIt) {
    Fly("- components: {TimeCountDown: {minutes: 2, mission: /Missions/Mission}}");
    ScoreManager& score = *ScoreManager::Instance();
    Run(0.5s);
    // The popup shows the sum of the streak, not the last score times the multiplier: three scores
    // of 400 read 400, 800 and 1,200.
    for (const char* shown : {"+ $400.00", "+ $800.00 2X", "+ $1,200.00 3X"}) {
        score.Scored(400);
        EXPECT_TRUE(ComesToShow(shown, 4.6s));
        // The partial text stands for any reading from 01:50 to 01:59, so the test has to stay
        // within the first ten seconds of the two-minute clock.
        EXPECT_FALSE(Shows("01:5")) << "the clock stands aside while the streak shows";
    }
    // Five seconds without a kill end the streak, so the next 50 shows alone and without a
    // multiplier.
    Run(5s);
    EXPECT_TRUE(Shows("01:5"));
    score.Scored(50);
    EXPECT_TRUE(ComesToShow("+ $50.00", 1s));
    EXPECT_FALSE(Shows("01:5"));
    score.Disable();
    EXPECT_TRUE(Shows("01:5")) << "and comes back when the popup is put away";
    // A score still counts after the popup is put away: 3 x 400 + 50 + 7 = 1257. The longest
    // streak stays at 3, although shorter ones followed.
    score.Scored(7);
    EXPECT_EQ(score.MaxMultiplier(), 3);
    EXPECT_EQ(score.TotalMissionScore(), 1257);
}

TEST_F(PlayResults, TheRewardStandsClearOfTheDisplaysMessagesOnEveryScreen) {
    for (const Vec2& size : {Vec2(1280, 720), Vec2(1024, 768), Vec2(2560, 1080)}) {
        // The size is set before Restart so that the flight starts in the new shape.
        options.width = int(size.x);
        options.height = int(size.y);
        Restart();
        Fly("- components: {TimeCountDown: {minutes: 2, mission: /Missions/Mission}}");
        Run(0.5s);
        ScoreManager::Instance()->Scored(400);
        HUD::Instance()->TargetDestroyed();
        HUD::Instance()->ShowMissileWarning();
        ASSERT_TRUE(ComesToShow("+ $400.00", 1s));
        for (const Rect& box : HUD::Instance()->OwnBoxes()) {
            // Rectangles that lie apart give an intersection with no positive width or height, and
            // boxes that merely touch count as clear.
            const Rect both = Intersection(LettersOf("+ $"), box);
            EXPECT_TRUE(both.width <= 0 || both.height <= 0)
                << size.x << " x " << size.y << ": on (" << box.x << ", " << box.y << ")";
        }
    }
}

TEST_F(PlayResults, AWinIsScoredRevealedAndSaved) {
    Fly();
    ScoreManager::Instance()->Scored(400);
    ScoreManager::Instance()->Scored(900);
    Run(6s);
    WeaponManager::Weapons()[0].amount = 7;
    // In single precision 7 / 10 x 5000 is 3500; through a double it would be 3499.
    Win(7, 10, 0.75f);
    // The rows come in one after another: a second in, the kills are up and the total is not.
    Run(1s);
    EXPECT_TRUE(Shows("Enemies destroyed  7/10"));
    EXPECT_FALSE(Shows("Total"));
    ClickAt({200, 300});
    ASSERT_TRUE(ComesToPrompt());
    // The total is the sum of the rows: 3,500 for kills, 1,300 scored, 1,000 for the streak, 1,875
    // for armour and 36,000 for the mission make 43,675.
    for (const char* text : {"$3,500.00", "$1,300.00", "Longest streak  2", "$1,000.00", "Armour left  75%",
                             "$1,875.00", "$36,000.00", "$43,675.00", "Rank: Veteran"})
        EXPECT_TRUE(Shows(text));
    EXPECT_EQ(Result().remMissiles, 7);

    // The id is taken before the restart. The values below then come from the saved profile, not
    // from memory, with 40,000 as the score before the flight.
    const int id = Result().missionID;
    Restart();
    Boot();
    EXPECT_EQ(Profile().Score(), 40'000 + 43'675);
    EXPECT_EQ(Profile().MissionRank(id), 2);
    EXPECT_EQ(Profile().AmmoAmount[0], 7);
}

TEST_F(PlayResults, RanksFollowKillsArmourAndRestores) {
    // With no mission reward the money is kills plus armour. All kills pay 5000; half the armour
    // pays 1250, but full armour pays 5000. The case without enemies must not divide by zero: it
    // earns the armour's 5000 alone.
    const struct {
        float kills, enemies, life;
        bool restored;
        int rank, money;
    } cases[] = {{4, 4, 1, false, 4, 10'000},
                 {4, 4, 1, true, 3, 10'000},
                 {4, 4, 0.5f, false, 3, 6250},
                 {0, 0, 1, false, 1, 5000},
                 {1, 4, 0.25f, true, 0, 1875}};
    for (const auto& each : cases) {
        Restart();
        Fly("", "reward: 0");
        // Saved state carries over from the case before, so the mission's record and rank are
        // cleared or an earlier, better rank could stand.
        Profile().missionsState = {};
        Result().rank = 0;
        if (each.restored) Controller().ResetAirplane();
        Win(each.kills, each.enemies, each.life);
        ASSERT_TRUE(ComesToPrompt());
        EXPECT_EQ(Result().rank, each.rank);
        EXPECT_EQ(Result().receivedMoney, each.money);
        EXPECT_EQ(Find<EndMission>().badgesImages[each.rank]->color.a, 1);
    }
}

TEST_F(PlayResults, TheReviewPromptComesFirstAndASecondTouchLoadsNothingMore) {
    Fly();
    Win(1, 1, 1);
    ASSERT_TRUE(ComesToPrompt());
    Click("Proceed");
    // This second touch arrives while the first is still being answered.
    Find<EndMission>().TouchScreen();
    Run(3s);
    Click("RateNow");
    RunFrames(2);
    Click("CloseCard");
    int loads = 0;
    // Counting starts after the prompt is closed, so the single load also shows that the change of
    // scene waited for the prompt.
    Scenes::OnLoaded().Subscribe([&](std::string) { ++loads; });
    Run(5s);
    EXPECT_EQ(Scenes::ActiveName(), "MissionScreen");
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Reported("rating_impression"), 1);
    EXPECT_TRUE(InAppReviewManager::PlayerReviewedApp());
}

TEST_F(PlayResults, TheReviewPromptIsRareAndThenNeverAgain) {
    Boot();
    const auto asksAfter = [](double hours) {
        // The hours add up from call to call: the first three questions fall at 0, 11 and 13
        // hours, which puts the required pause between 11 and 13.
        Time::SetCalendar(Time::Calendar() + hours * 3600);
        const bool asks = InAppReviewManager::ShouldShowInAppReview();
        if (asks) InAppReviewManager::IncreaseShowCountAndSave();
        return asks;
    };
    EXPECT_TRUE(asksAfter(0));
    EXPECT_FALSE(asksAfter(11));
    EXPECT_TRUE(asksAfter(2));
    // With a malformed stored time the prompt comes up again at once. That is the third showing,
    // after which even 1000 hours bring no other.
    Preferences::SetString("inAppReview_LastShownTimestamp", "99999999999 junk");
    EXPECT_TRUE(asksAfter(0));
    EXPECT_FALSE(asksAfter(1000));
}

TEST_F(PlayResults, TheEndingPlaysUntilTheCampaignIsRecordedAsComplete) {
    BootInto("missions/LastLight");
    RunFrames(3);
    Controller().MissionInstantCompleted();
    Run(2s);
    ClickAt({640, 360});
    EXPECT_TRUE(Named("Ending/Slide").IsActive());
    EXPECT_TRUE(Find<AudioSource>("Ending").IsPlaying() && !Find<AudioSource>("Music").IsPlaying());
    ASSERT_TRUE(ComesToPrompt());
    EXPECT_TRUE(Shows("The Halcyon Isles are free."));
    ClickAt({640, 360});
    EXPECT_TRUE(ComesToShow("Rank:", 5s));

    // With the campaign on record, the same mission goes straight to the rank, with no touch
    // needed to get past the ending.
    Profile().campaignsCompleted.push_back("HalcyonIsles");
    Scenes::Load("missions/LastLight");
    RunFrames(4);
    Controller().MissionInstantCompleted();
    EXPECT_TRUE(ComesToShow("Rank:", 5s));
}

TEST_F(PlayResults, TheSpriteScreenPaysTooAndReturnsFromItsHouseAd) {
    Fly();
    Win(1, 1, 1);
    Run(0.3s);
    EndMission& screen = Find<EndMission>();
    // The usual reveal is already running, so it is stopped before the older one starts. The score
    // checked below shows that the flight was paid once: 36,000 for the mission, 5,000 for kills
    // and 5,000 for full armour.
    screen.StopAllRoutines();
    Named("UIManager/Text").SetActive(true);  // the results panel, which this screen replaces, has put it away
    screen.StartRoutine(screen.MissionClearStatsOld());
    EXPECT_TRUE(ComesToShow("Rank: Legend", 5s));
    ASSERT_TRUE(ComesToShow("Find out more", 5s));
    EXPECT_EQ(Profile().Score(), 40'000 + 46'000);
    Tap(Key::Escape);
    RunFrames(2);
    EXPECT_FALSE(Shows("Find out more")) << "the ad is closed";
    EXPECT_TRUE(Named("UIManager/Text").IsActive()) << "and the results are back";
    EXPECT_TRUE(Shows("Rank: Legend"));
}

}  // namespace

}  // namespace talvoran
