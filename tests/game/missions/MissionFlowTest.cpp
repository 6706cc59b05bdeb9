/*
 * Plays whole missions through the pause menu, the end of a mission and the offer to go on after a
 * death. The three suites share the Sortie fixture: Fly starts a mission, optionally with extra
 * scene objects and mission settings, and the tests then steer it by clicks, keys or direct
 * controller calls. Time scale, the wallet, the reports and the stored profile serve as evidence.
 * Restart followed by a new boot separates what was saved from what merely stayed in memory.
 */
#include <malloc.h>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"
#include "engine/system/Preferences.h"
#include "engine/system/Screen.h"
#include "engine/ui/canvas/Slider.h"
#include "engine/ui/canvas/UiRect.h"
#include "game/app/StateKeeper.h"
#include "game/menus/kit/ConfirmDialogUI.h"
#include "game/missions/tutorial/TutorialProgress.h"
#include "game/presentation/hud/HUD.h"
#include "game/services/coins/ui/IngameRetryCoins.h"
#include "game/weapons/WeaponManager.h"
#include "support/Sortie.h"

namespace talvoran {

namespace {

using PlayPause = Sortie;
using PlayOutcome = Sortie;
using PlayContinue = Sortie;

const std::string RetryQuestion = "Try again?";

TEST_F(PlayPause, FreezesFlightAndSoundUntilResumedByMouseOrBackKey) {
    Fly();
    AudioSource& engineSound = *Aircraft().Get<AudioSource>();
    Click("PauseButton");
    const Vec3 frozenAt = Aircraft().Owner().Position();
    Run(1s);
    EXPECT_EQ(Aircraft().Owner().Position(), frozenAt);
    EXPECT_FALSE(engineSound.IsPlaying());
    Click("Resume");
    Run(0.2s);
    EXPECT_NE(Aircraft().Owner().Position(), frozenAt);
    EXPECT_TRUE(engineSound.IsPlaying());

    // The back key steps out of the options, the question and the menu in turn.
    Tap(Key::Escape);
    for (const char* button : {"OpenOptions", "QuitMission"}) {
        Click(button);
        EXPECT_FALSE(Shows("Paused"));
        Tap(Key::Escape);
        EXPECT_TRUE(Shows("Paused"));
    }
    Tap(Key::Escape);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PlayPause, TheQuitQuestionStandsAsTheMenusDialogsDoOnEveryShapeOfScreen) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {2560, 1080}}) {
        // The size applies to the next start, so it is set before Restart.
        Screen::SetNextSize(width, height);
        Restart();
        TutorialProgress::MarkFinished();
        BootInto("missions/FirstStrike");
        WaitOutTheHold(*this);
        // Shown only to measure where its buttons lie. The quit question is then clicked at those
        // same screen points, so the test passes only if both dialogs coincide.
        ConfirmDialogUI::Instance().Show("", "?", "Yes", "No", nullptr, nullptr, false, -1);
        RunFrames(2);
        const Rect yes = Find<UiRect>("ConfirmDialogUI/Dialog/Panel/Answers/Confirm").ScreenRect();
        const Rect no = Find<UiRect>("ConfirmDialogUI/Dialog/Panel/Answers/Deny").ScreenRect();
        ConfirmDialogUI::Instance().Deny();
        Tap(Key::Escape);
        // Near the buttons' outer corners, which a dialog of another size or place would miss.
        Click("QuitMission");
        ClickAt(no.Max() - Vec2(8));
        EXPECT_TRUE(Shows("Paused")) << width << "x" << height;
        Click("QuitMission");
        ClickAt(yes.Min() + Vec2(8));
        EXPECT_TRUE(Reaches("TitleScreen")) << width << "x" << height;
    }
}

TEST_F(PlayPause, LosingTheFocusPausesUnlessTheMissionHasEnded) {
    Fly();
    Engine::NotifyFocus(false);
    EXPECT_TRUE(Controller().IsPaused());
    // Lifts the pause first, so that the mission ends unpaused and has to stay so through the
    // focus loss and the back key.
    Tap(Key::Escape);
    Controller().MissionCompleted();
    Engine::NotifyFocus(false);
    Tap(Key::Escape);
    EXPECT_FALSE(Controller().IsPaused());
}

TEST_F(PlayPause, OptionsAreSavedAndTiltPassesThroughCalibration) {
    Send(TiltSensorsEvent{1});
    Fly();
    Tap(Key::Escape);
    Click("OpenOptions");
    EXPECT_EQ(Reported("change_y_axis_inverted"), 0);
    Click("Invert");
    Click("Advanced");
    Click("Sensitivity");
    Click("UseTilt");
    RunFrames();
    EXPECT_TRUE(Shows("Hold the device"));
    // Leaving the calibration with the back key still counts as calibrated for this session.
    Tap(Key::Escape);
    EXPECT_TRUE(StateKeeper::Instance().calibAccelThisSession);
    Click("Recalibrate");
    ClickAt({640, 285});
    Click("CloseOptions");
    EXPECT_TRUE(Shows("Paused"));
    EXPECT_EQ(Reported("change_y_axis_inverted"), 1);

    // From here the values can only come from what was stored.
    Restart();
    Send(TiltSensorsEvent{1});
    EXPECT_EQ(Preferences::GetInt("invertY"), 1);
    EXPECT_EQ(Preferences::GetInt("AdvancedControls"), 1);
    EXPECT_NEAR(Preferences::GetFloat("AccelSensitiv"), 2.5f, 0.05f);
    BootInto(Scene);
    Run(0.3s);
    EXPECT_EQ(Time::Scale(), 0) << "tilt is calibrated once in every run of the game";
    // Calibration already holds time at 0, and losing the focus must not lay a pause over it, so
    // one back key brings the scale to 1.
    Engine::NotifyFocus(false);
    EXPECT_FALSE(Controller().IsPaused());
    Tap(Key::Escape);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PlayPause, NothingPausesOrEndsAMissionThatIsBeingLeft) {
    Fly();
    Tap(Key::Escape);
    Click("QuitMission");
    ClickText("Yes");
    // The exit is under way from here: a pause would show as a time scale other than 1, a failure
    // as a report.
    Tap(Key::Escape);
    Tap("Pause");
    Engine::NotifyFocus(false);
    Controller().MissionInstantFailed();
    ASSERT_TRUE(Reaches("TitleScreen"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Reported("mission_failed"), 0);
}

TEST_F(PlayPause, RefillWithoutACoinWaitsForThePopup) {
    Fly();
    CAmmoContainer& missiles = WeaponManager::Weapons()[WeaponManager::MultiSlot];
    missiles.amount = 0;
    // The amount was written straight into the container, so the HUD has to be told.
    HUD::Instance()->RefreshWeaponVisuals();
    Run(1.5s);
    Click("RefillButton");
    EXPECT_TRUE(Shows("You need 1 more"));
    EXPECT_EQ(Time::Scale(), 0);
    Tap(Key::Escape);
    Run(0.2s);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(missiles.amount, 0);

    // Dismissing the popup bought nothing. This time the ad's coin goes straight into the refill:
    // ammunition comes back and the wallet ends at 0.
    Click("RefillButton");
    Click("WatchForCoin");
    EXPECT_TRUE(RunUntil([&] { return missiles.amount > 0 && Time::Scale() == 1; }, 10s));
    EXPECT_EQ(Wallet().GetCoinAmount(), 0);
}

TEST_F(PlayOutcome, OnlyTheFirstCountsAndTheStageEndsOnce) {
    Fly();
    int ends = 0, failures = 0;
    Controller().onMissionEnd.Subscribe([&] { ++ends; });
    Controller().onMissionFailed.Subscribe([&] { ++failures; });
    Controller().MissionCompleted();
    Controller().MissionFailed();
    Controller().MissionInstantFailed();
    GetShotDown();
    EXPECT_FALSE(IngameRetryCoins::IsOpen());
    Run(5.6s);
    EXPECT_EQ(ends, 0);
    Run(0.4s);
    // The stage was still open at 5.6 s. At 6 s this explicit call must leave the count at one,
    // whether or not the stage had ended by itself.
    Controller().EndStage();
    EXPECT_EQ(ends, 1);
    // The failure event still fires once after the success, but the result stays a success.
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(Result().success);
    EXPECT_TRUE(Named("EjectedPilot").IsActive());
}

TEST_F(PlayOutcome, TimeRunsOutAndTheRetryIsRefused) {
    Fly("- components: {TimeCountDown: {seconds: 10, mission: /Missions/Mission}}");
    // The clock of 10 s has run out, yet the mission ends only after a short delay, so 00:00 is
    // seen before the failure.
    Run(10.8s);
    EXPECT_TRUE(Shows("00:00"));
    EXPECT_FALSE(Controller().MissionEnded());
    EXPECT_TRUE(ComesToShow("MISSION FAILED", 5s));
    ASSERT_TRUE(ComesToShow(RetryQuestion, 1s));
    Tap(Key::Escape);
    EXPECT_TRUE(Reaches("MissionScreen"));
    EXPECT_EQ(Reported("mission_failed"), 1);
    EXPECT_FALSE(Profile().IsMissionCompleted(2));
}

TEST_F(PlayOutcome, TenRetriesGiveTheAmmunitionBackAndLeaveNothingBehind) {
    Fly("- {use: enemies/Fighter, position: [0, 1000, 3000]}\n- {use: enemies/MissileSite, position: [0, 0, 2000]}");
    WeaponManager::Instance()->LoadAmmo(WeaponManager::WeaponsClone());
    const int rockets = WeaponManager::Weapons()[WeaponManager::RocketSlot].amount;
    // A lambda held in auto cannot name itself, so it is passed to itself. The count includes the
    // object and all its descendants.
    const auto objects = [](const auto& self, const Object& object) -> int {
        int count = 1;
        for (const Ref<Object>& child : object.Children()) count += self(self, *child);
        return count;
    };
    std::vector<std::tuple<int, int>> counts;
    std::vector<size_t> bytes;
    // Eleven rounds, the first as the baseline, which is itself taken after a retry and so
    // compares like with like. Ammunition that was not given back would show in the second round
    // as rockets - 2.
    for (int retry = 0; retry <= 10; ++retry) {
        Tap("Rocket");
        ASSERT_EQ(WeaponManager::Weapons()[WeaponManager::RocketSlot].amount, rockets - 1);
        Controller().MissionFailed();
        ASSERT_TRUE(ComesToShow(RetryQuestion, 10s));
        ClickText("Yes");
        Run(2s);
        ASSERT_FALSE(Controller().MissionEnded());
        counts.emplace_back(objects(objects, SceneRoot()), World::Get().scheduler.RoutineCount());
        bytes.push_back(mallinfo2().uordblks);
    }
    EXPECT_EQ(counts.back(), counts.front());
    EXPECT_LT(bytes.back(), bytes.front() + 100'000);  // the fixture's own copy of the log grows
}

TEST_F(PlayContinue, CoinsRestoreTheAircraftAfterACrash) {
    // A block 900 deep centred on z = 700 has its near face at 250, in the aircraft's way.
    Fly("- {layer: Ground, tag: Terrain, position: [0, 1000, 700], components: {Collider: {size: [900, 900, 900]}}}",
        "difficult: HARD");
    Wallet().GiveCoins(1);
    ASSERT_TRUE(RunUntil(IngameRetryCoins::IsOpen, 10s));
    Run(2.2s);
    // The price here is two coins: one in the wallet leaves 1 missing, the ad adds it and the
    // purchase empties the wallet.
    Click("Early/ForCoins");
    EXPECT_TRUE(Shows("You need 1 more"));
    Click("WatchForCoin");
    ASSERT_TRUE(RunUntil([&] { return !Shows("You need"); }, 10s));
    Click("Early/ForCoins");
    EXPECT_EQ(Wallet().GetCoinAmount(), 0);
    EXPECT_EQ(Aircraft().LifeNormalized(), 1);
    EXPECT_FALSE(Result().lostAirplane);
    EXPECT_TRUE(GameController::IsAirplaneReseted());
}

TEST_F(PlayContinue, OnlyAnAdWatchedToItsEndRestores) {
    Fly();
    GetShotDown();
    Run(8s);
    ASSERT_TRUE(Shows("Aircraft lost")) << "the countdown leads to the final panel";
    Click("Late/ForVideo");
    // Closed early, the ad gives nothing and the offer stays open.
    Click("CloseCard");
    Run(1s);
    EXPECT_TRUE(IngameRetryCoins::IsOpen());
    Click("Late/ForVideo");
    ASSERT_TRUE(RunUntil([&] { return Aircraft().life > 0; }, 10s));
    Engine::NotifyFocus(true);
    EXPECT_FALSE(Controller().IsPaused());
}

TEST_F(PlayContinue, TheThirdDeathOffersASkipThatIsSaved) {
    Fly();
    Wallet().GiveCoins(5);
    for (int death = 0; death < 2; ++death) {
        GetShotDown();
        Click("OtherChoices");
        EXPECT_FALSE(Shows("Skip mission"));
        Click("Restart");
        RunFrames(3);
    }
    GetShotDown();
    Click("OtherChoices");
    Click("SkipMission");
    ASSERT_TRUE(Reaches("MissionScreen"));
    // After a fresh start both the skip and the spending must still be there: of 5 coins, 1 is
    // left.
    Restart();
    Boot();
    EXPECT_TRUE(Profile().IsMissionSkipped(2));
    EXPECT_EQ(Wallet().GetCoinAmount(), 1);
}

TEST_F(PlayContinue, AFreeFlightCannotGoOnAndTheBackKeyGivesUp) {
    Fly("", "type: FREEFLIGHT");
    GetShotDown();
    EXPECT_TRUE(Shows("Give up"));
    EXPECT_FALSE(Shows("Restore"));
    Tap(Key::Escape);
    EXPECT_TRUE(Reaches("MissionScreen"));
    EXPECT_EQ(Reported("mission_failed"), 1);
}

TEST_F(PlayContinue, TheEndOfTheMissionClosesTheOfferAndOpensNoOther) {
    Fly();
    GetShotDown();
    Controller().MissionFailed();
    EXPECT_FALSE(IngameRetryCoins::IsOpen());
    ASSERT_TRUE(ComesToShow(RetryQuestion, 5s));
    ClickText("Yes");
    RunFrames(3);
    // The reverse order of the first half: the mission ends first, so being shot down afterwards
    // must not open the offer.
    Controller().MissionFailed();
    GetShotDown();
    EXPECT_FALSE(IngameRetryCoins::IsOpen());
}

}  // namespace

}  // namespace talvoran
