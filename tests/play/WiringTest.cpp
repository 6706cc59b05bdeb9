// How the shipped scenes and the developer's tools are put together: the hold after a load, the tools that only
// --developer brings, the key hints of the first flights, and how the tutorial's lessons are staged.
#include "engine/scene/Scenes.h"
#include "engine/system/Preferences.h"
#include "engine/system/Screen.h"
#include "engine/ui/canvas/Text.h"
#include "game/app/StateKeeper.h"
#include "game/localization/L8nText.h"
#include "game/localization/Localization.h"
#include "game/missions/MissionManager.h"
#include "game/missions/tutorial/TutorialProgress.h"
#include "game/missions/tutorial/TutorialSteps.h"
#include "game/presentation/effects/HideSlowdownAfterLoading.h"
#include "game/presentation/targets/TargetArrows.h"
#include "support/Game.h"
#include "support/Menus.h"
#include "support/Modes.h"

namespace talvoran {

namespace {

using PlayWiring = Game;

TEST_F(PlayWiring, AScreenLoadedBehindTheOverlayIsHeldStillThenFadesIn) {
    BootToMenu(*this);
    ClickText("Campaign");
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "MissionScreen"; }, 10s));
    RunFrames(2);
    const float begun = Time::Now();
    int held = 0;
    // The limit of 200 lets a hold that does not end fail the check on the count rather than hang
    // the test.
    for (; HideSlowdownAfterLoading::Holds() && held < 200; ++held) {
        EXPECT_LT(Time::Scale(), 0.0001f);
        RunFrames();
    }
    // Counting starts after two frames have already run, hence the slack of 3.
    EXPECT_NEAR(held, StateKeeper::Instance().waitFramesToUnscale, 3);
    EXPECT_LT(Time::Now() - begun, 0.01f) << "game time all but stood still";
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PlayWiring, OnlyTheDeveloperOptionBringsTheToolsAndTheyLastTheWholeRun) {
    const char* tools[] = {"Developer", "Cheats", "Console", "EndPanels", "KnownState", "FileWrite"};
    TutorialProgress::MarkFinished();
    BootInto("missions/FirstStrike");
    for (const char* tool : tools) EXPECT_FALSE(Object::Find(tool)) << tool;
    EXPECT_TRUE(ReadDataFile("testfile1.dat").empty());

    // The option is set before the restart, so that the second start-up is the one that sees it.
    options.developer = true;
    Restart();
    Preferences::SetInt("CurrentCam", 2);
    TutorialProgress::MarkFinished();
    BootInto("missions/FirstStrike");
    RunFrames(3);
    for (const char* tool : tools) EXPECT_TRUE(Object::Find(tool)) << tool;
    EXPECT_EQ(Preferences::GetInt("CurrentCam"), 0);
    EXPECT_FALSE(ReadDataFile("testfile1.dat").empty());
    EXPECT_TRUE(Named("CheatPass").IsActive());
    EXPECT_FALSE(Shows("The scene missions/FirstStrike is open"));
    // The first press opens the panels with the log and the end screen's rows, the second closes
    // them again.
    Tap(Key::F2);
    EXPECT_TRUE(Shows("The scene missions/FirstStrike is open")) << "the log on the screen";
    Run(1.5s);
    EXPECT_TRUE(Shows("$17,700.00")) << "the end screen's rows, revealed one by one";
    Tap(Key::F2);
    EXPECT_FALSE(Shows("$17,700.00"));

    // Leaving for the title checks both halves: the tools' object stays loaded, while its
    // CheatPass is switched off.
    Scenes::Load(StateKeeper::TitleScreenName);
    RunFrames(3);
    EXPECT_TRUE(Object::Find("Cheats")) << "it outlives the mission";
    EXPECT_FALSE(Named("CheatPass").IsActive()) << "its buttons are only for missions";
}

TEST_F(PlayWiring, EachLessonShowsTheControlOfTheWeaponThatItTeaches) {
    BootInto("Tut1");
    Run(1s);
    const char* controls[] = {"CannonButton", "WeaponButton", "WeaponSelector", "RocketButton"};
    const auto shown = [&] {
        int count = 0;
        for (const char* control : controls) count += Named(control).IsActive();
        return count;
    };
    EXPECT_EQ(shown(), 0);
    // The number of visible controls after each skip. The last step adds two at once, from 2 to 4.
    // The loop below checks that many names from the front of the list, so the list has to keep
    // the order in which the lessons bring the controls in.
    for (const int expected : {0, 1, 2, 4}) {
        Click("SkipStep");
        EXPECT_EQ(shown(), expected);
        for (int i = 0; i < expected; ++i) EXPECT_TRUE(Named(controls[i]).IsActive()) << controls[i];
    }
}

TEST_F(PlayWiring, TheInstructorWelcomesArrowsLeadToTheRingsAndTheFirstTargetWaitsAhead) {
    BootInto("Tut1");
    Mission& mission = *MissionManager::Instance()->CurrentMission();
    const std::string welcome = mission.GetLocalizedMsg("T_RADIO_1");
    EXPECT_TRUE(RunUntil([&] { return bool(Shows(welcome)); }, 3s));
    EXPECT_TRUE(RunUntil([&] { return bool(Shows(mission.GetLocalizedMsg("T_RADIO_2"))); }, 8s));

    Object& toRing1 = Named("ToRing1");
    EXPECT_EQ(toRing1.Children().size(), 6u);
    const auto& steps = Find<Tutorial::WaitForActionEvents>();
    // FlyRings is given the condition at which to stop: here that the first trail is switched off,
    // below that the step named Boost has begun.
    ASSERT_TRUE(FlyRings(
        *this, [&] { return !toRing1.IsActive(); }, 60s))
        << "the first trail goes at the first ring";
    EXPECT_TRUE(Named("ToRing2").IsActive());
    ASSERT_TRUE(FlyRings(
        *this, [&] { return steps.GetCurrentStateName() == "Boost"; }, 60s));

    Click("SkipStep");
    ASSERT_EQ(steps.GetCurrentStateName(), "Cannon");
    const Object& aircraft = Named("PlayerBody");
    const Vec3 ahead = Named("CannonRange").Position() - aircraft.Position();
    // Between 1040 and 1160 m away, and within about 18 degrees of the nose, since the cosine of
    // 18 degrees is about 0.95.
    EXPECT_NEAR(Length(ahead), 1100, 60);
    EXPECT_GT(Dot(Normalized(ahead), aircraft.Forward()), 0.95f);
    RunFrames(2);
    EXPECT_EQ(Find<ArrowPointerController>().target.Get(), &Named("CannonRange")) << "the compass turns to it";

    // The restart keeps what the first run saved, so the welcome must stay away for the full 4 s;
    // in the first run it came within 3.
    Restart();
    BootInto("Tut1");
    EXPECT_FALSE(RunUntil([&] { return bool(Shows(welcome)); }, 4s)) << "the welcome is for the first tutorial";
}

TEST_F(PlayWiring, TheHulkIsPointedOutOnTheWayAndTheLastLessonGoesOnAtATouchIntoAStandstill) {
    BootInto("Tut1");
    Run(1s);
    const auto& steps = Find<Tutorial::WaitForActionEvents>();
    while (steps.GetCurrentStateName() != "Ship") Click("SkipStep");
    const std::string hulk = Localization::GlobalStr("RADIO_TUT_HULK");
    Run(10s);
    EXPECT_FALSE(Shows(hulk));
    // The rig and the aircraft's body are separate objects, so both are moved, or they would end
    // up apart.
    for (Object* aircraft : {&Named("PlayerBody"), &Named("Player")}) aircraft->SetPosition({0, 300, -3500});
    EXPECT_TRUE(RunUntil([&] { return bool(Shows(hulk)); }, 2s));

    Click("SkipStep");
    ASSERT_EQ(steps.GetCurrentStateName(), "Done");
    RunFrames(2);
    EXPECT_FALSE(Object::Find("SkipStep") || Object::Find("SkipTutorial")) << "nothing is left to skip";
    const std::string touch = Localization::GlobalStr("ING_TOUCH");
    Run(1s);
    EXPECT_FALSE(Shows(touch));
    Run(1s);
    EXPECT_TRUE(Shows(touch));
    ClickAt(Screen::Size() / 2.f);
    // The slowdown is checked in stages: below full pace after five frames, exactly 0 within half
    // a second while the tutorial is still the active scene, and then the title.
    RunFrames(5);
    EXPECT_LT(Time::Scale(), 1) << "the world slows";
    EXPECT_TRUE(RunUntil([] { return Time::Scale() == 0; }, 0.5s));
    EXPECT_EQ(Scenes::ActiveName(), "Tut1") << "to a stop before the title comes";
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == StateKeeper::TitleScreenName; }, 3s));
    // The title starts under its own hold, so its clock is compared with 1 only after that.
    WaitOutTheHold(*this);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PlayWiring, TheKeysAreToldEarlyInThePlayersFirstThreeFlightsAndLessonsRunSmallerInGerman) {
    TutorialProgress::MarkFinished();
    // Each round is a new start of the game on the same saved data, so the flights have to be
    // counted across runs: three show the hints, the fourth does not.
    for (const bool told : {true, true, true, false}) {
        Restart();
        BootInto("missions/FirstStrike");
        EXPECT_EQ(Named("KeyHints").IsActive(), told);
        Run(31s);
        EXPECT_FALSE(Named("KeyHints").IsActive()) << "after half a minute";
    }
    // The language file is written between two restarts: the first ends the run that was using the
    // preferences, the second reads the new file.
    Restart();
    WriteDataFile("prefs.json", R"({"language": "de"})");
    Restart();
    BootInto("Tut1");
    Run(1s);
    // 22 * 0.9 = 19.8, and the fraction is dropped, giving 19.
    EXPECT_EQ(Find<L8nScaleTextSize>().text->fontSize, 19) << "22 by 0.9";
}

}  // namespace

}  // namespace talvoran
