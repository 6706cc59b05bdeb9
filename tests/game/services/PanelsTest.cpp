/*
 * Puts the coin and money counters, the control choosers, the ad windows, the score window and the
 * grid through clicks, keys and timed waits, and reads the outcome from visible text, preferences
 * and a call counter. The panels share one test scene, booted by the fixture's constructor, while
 * the house ad is reached from the options of a real flight. Frames are run between an action and
 * its check where a panel has to lay itself out or animate first.
 */
#include "engine/system/Preferences.h"
#include "engine/ui/canvas/Text.h"
#include "game/app/StateKeeper.h"
#include "game/menus/widgets/FlexibleGrids.h"
#include "game/missions/results/ScoreWindow.h"
#include "game/presentation/pause/ChooseController.h"
#include "game/presentation/pause/ChooseControllerUI.h"
#include "game/services/coins/ui/CoinsManager.h"
#include "game/services/coins/ui/MoneyUi.h"
#include "game/services/house/InAdWindow.h"
#include "support/Sortie.h"

namespace talvoran {

namespace {

class PlayPanels : public Sortie {
public:
    PlayPanels() {
        BootInto("test/Panels");
        Run(1.5s);
    }

    int calls = 0;
    // Handed to panels as their answer callback, so that calls tells how often a panel answered;
    // where an answer would be wrong, a test passes a callback that fails instead.
    const Callback count = [this] { ++calls; };
};

TEST_F(PlayPanels, ANewPlayerGetsThreeCoinsOnceAndOneForEachAd) {
    EXPECT_EQ(Find<Text>("CoinAmount").text, "3");
    Wallet().TakeCoins(3);
    // Hiding and showing the counter enables it again with an empty wallet, which must not bring
    // the three starting coins back.
    Named("Coins").SetActive(false);
    Named("Coins").SetActive(true);
    EXPECT_EQ(Wallet().GetCoinAmount(), 0);
    Click("GetCoins");
    // The button has one child of its own, so two means that the coin is in flight and one that it
    // has landed.
    ASSERT_TRUE(RunUntil([&] { return Named("GetCoins").ChildCount() == 2; }, 10s)) << "a coin flies to the counter";
    Run(1s);
    EXPECT_EQ(Named("GetCoins").ChildCount(), 1);
    EXPECT_EQ(Find<Text>("CoinAmount").text, "1");
}

TEST_F(PlayPanels, MoneyIsSoldByTheCoinAndAShortfallLeadsToTheCoinPopup) {
    // A coin buys 100,000, so 100,001 rounds up to two coins: three fall to one, and the 40,000 of
    // a new profile becomes 240,000.
    Find<MoneyUi>().ShowNotEnoughMoney(100'001);
    RunFrames();
    EXPECT_TRUE(Shows("You need 100,001 more"));
    Click("Exchange");
    EXPECT_EQ(Wallet().GetCoinAmount(), 1);
    EXPECT_TRUE(Shows("240,000"));

    // 300,000 takes three coins and one is left, so the exchange asks for two more and sells
    // nothing.
    Find<MoneyUi>().ShowNotEnoughMoney(300'000);
    RunFrames();
    Click("Exchange");
    EXPECT_TRUE(Shows("You need 2 more"));
    Tap(Key::Escape);
    EXPECT_FALSE(Shows("You need"));
    EXPECT_EQ(Profile().Score(), 240'000);
}

TEST_F(PlayPanels, ACounterHiddenInMidBlinkIsPutBackAndBlinksAgain) {
    Text& amount = Find<Text>("MoneyAmount");
    const Color usual = amount.color;
    for (int round = 0; round < 2; ++round) {
        Find<MoneyUi>().BlinkMoney();
        // The second blink starts during the first and must not take the enlarged, recoloured text
        // for the usual look. The second round shows that hiding the counter did not leave it
        // unable to blink.
        Find<MoneyUi>().BlinkMoney();
        EXPECT_EQ(amount.Owner().LocalScale(), Vec3(2));
        Named("Money").SetActive(false);
        RunFrames();
        Named("Money").SetActive(true);
        EXPECT_EQ(amount.color, usual);
        EXPECT_EQ(amount.Owner().LocalScale(), Vec3(1));
    }
}

TEST_F(PlayPanels, OnlyTheCanvasChooserSavesItsChoice) {
    Find<ChooseController>().Show(count);
    ClickAt({570, 320});
    EXPECT_EQ(StateKeeper::Instance().mmcontrol, MovementControl::Accelerometer);
    EXPECT_EQ(Preferences::GetInt("choosedController"), 0);

    // Escape answers through the second callback and a choice through the first, so the failing
    // one must stay silent here.
    Find<ChooseControllerUI>().Show([] { FAIL(); }, count);
    Tap(Key::Escape);
    Find<ChooseControllerUI>().Show(count, nullptr);
    RunFrames();
    Click("ChooseTouch");
    // One call from the plain chooser, one from Escape and one from the touch choice.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(Preferences::GetInt("ControlType"), 1);
    EXPECT_EQ(Preferences::GetInt("choosedController"), 1);
}

TEST_F(PlayPanels, TiltCanBeChosenOnlyWhileSomethingReportsTheTilt) {
    ChooseControllerUI& chooser = Find<ChooseControllerUI>();
    chooser.Show(count, nullptr);
    RunFrames();
    EXPECT_TRUE(Shows("Not available: no motion sensor found."));
    Click("ChooseTilt");
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(StateKeeper::Instance().mmcontrol, MovementControl::TouchPad);

    Send(TiltSensorsEvent{1});  // a pad with a motion sensor comes while the chooser is up
    RunFrames(2);
    EXPECT_FALSE(Shows("Not available"));
    Click("ChooseTilt");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Preferences::GetInt("ControlType"), 0);

    // Tilt is the saved choice by now, yet the notice follows the sensors present and not the
    // preference.
    Send(TiltSensorsEvent{0});
    chooser.Show(count, nullptr);
    RunFrames(2);
    EXPECT_TRUE(Shows("Not available: no motion sensor found.")) << "the pad went";
}

TEST_F(PlayPanels, ThePlainAdIgnoresAnEarlyTouch) {
    InAdWindow& ad = Find<InAdWindow>();
    ad.Show(count);
    const Vec2 close = ad.btnClose.area.Center();
    // At 0.3 seconds the touch is too early; at 0.5 seconds the same spot closes the ad.
    Run(0.3s);
    ClickAt(close);
    EXPECT_EQ(calls, 0);
    Run(0.2s);
    ClickAt(close);
    EXPECT_EQ(calls, 1);
    ad.Show(count);
    EXPECT_EQ(ad.btnStore.onNormal, ad.promos[1]);
}

TEST_F(PlayPanels, TheScoreWindowAnswersItsLatestCaller) {
    // The second call takes the window over before the first is answered, so the first caller's
    // callback must be dropped.
    Find<ScoreWindow>().Show("Wave 1", "Bonus", "100", [] { FAIL(); });
    Find<ScoreWindow>().Show("Wave 2", "Bonus", "200", count);
    Run(0.5s);
    EXPECT_TRUE(Shows("Wave 2"));
    Click("CloseScore");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Shows("Wave 2"));
}

TEST_F(PlayPanels, GridCellsFillTheSideWhoseCountIsFixed) {
    EXPECT_EQ(Find<UiRect>("Cell").Size(), Vec2(100, 50));
    Find<GridLayout>().constraint = GridLayout::Constraint::FixedRowCount;
    Find<GridLayout>().constraintCount = 2;
    RunFrames();
    // Two rows now share the height, and the cell keeps its two-to-one shape: 95 high makes 190
    // wide.
    EXPECT_EQ(Find<UiRect>("Cell").Size(), Vec2(190, 95));
}

using PlayHouseAd = Sortie;

TEST_F(PlayHouseAd, ShowsItsPicturesInTurnAndOpensNothingWithoutAnAddress) {
    Fly();
    Tap(Key::Escape);
    Click("OpenOptions");
    // The fourth showing wraps round to the first picture, and exactly one of the three is active
    // each time.
    for (const int picture : {0, 1, 2, 0}) {
        Click("MoreToFly");
        for (int i = 0; i < 3; ++i) EXPECT_EQ(AdMessage::Instance()->messages[i]->IsActive(), i == picture);
        Click("VisitStore");
    }
    EXPECT_EQ(Reported("opened_internal_ad"), 0) << "no page opened";
}

}  // namespace

}  // namespace talvoran
