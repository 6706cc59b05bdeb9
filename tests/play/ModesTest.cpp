/*
 * Plays the tutorial, survival, free flight, landing and take-off through a running game, and
 * checks what the player would meet: the scene, the texts on screen, the mission's outcome and the
 * profile as saved. The cases share one fixture, whose waits poll a condition under a time limit
 * and hand back false when it runs out, so a stuck game fails a check instead of hanging. Cases
 * that need several runs call Restart between them and then boot again. Objects and components
 * belong to the scene they were found in, so they have to be found afresh after a restart or a
 * scene change.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/Scenes.h"
#include "game/app/StateKeeper.h"
#include "game/flight/PlaneManager.h"
#include "game/missions/GameController.h"
#include "game/missions/events/NamedEvents.h"
#include "game/missions/freeflight/FreeFlightManager.h"
#include "game/missions/landing/LandingManager.h"
#include "game/missions/landing/TakeOffController.h"
#include "game/missions/splines/BezierSpline.h"
#include "game/missions/survival/SurvivalManager.h"
#include "game/missions/tutorial/IngameTutorial.h"
#include "game/missions/tutorial/TutorialSteps.h"
#include "game/profile/ContainerPlayers.h"
#include "support/Flying.h"
#include "support/Menus.h"
#include "support/Modes.h"
#include "support/Pilot.h"

namespace talvoran {

namespace {

class PlayModes : public Flying {
protected:
    // Asks for the selected player on each call, so it follows the switch of profile that the
    // tutorial makes.
    static Player& Profile() { return *ContainerPlayers::CurrentSelected(); }
    /// As the next start would find it.
    static Player& SavedProfile() {
        // Reading the saves back first makes the checks cover what was written, not just what the
        // running game holds.
        ContainerPlayers::LoadAllPlayerSaves(false);
        return Profile();
    }

    bool Reaches(const std::string& scene, Duration limit = 10s) {
        return RunUntil([&] { return Scenes::ActiveName() == scene; }, limit);
    }
    bool Sees(const std::string& text, Duration limit) {
        // The screen is searched on one frame in ten, so a text that is up for fewer than ten
        // frames can be missed.
        return RunUntil([&] { return Time::FrameCount() % 10 == 0 && Shows(text); }, limit);
    }
    // Boots into a landing mission and waits for the scene in which it is flown. A failed ASSERT
    // leaves only this helper, not the test that called it.
    void Approach(const std::string& mission, int aircraft, const std::string& scene) {
        Restart();
        BootInto(mission);
        // The choice goes into the profile between the boot and the wait for the approach scene.
        Profile().airplaneIDSelected = aircraft;
        ASSERT_TRUE(Reaches(scene));
    }
};

TEST_F(PlayModes, TheTutorialEndsAtTheTitleWithTheRealProfileCurrent) {
    BootInto("Tut1");
    EXPECT_NE(ContainerPlayers::CurrentSelected(), ContainerPlayers::GetPlayer(0));
    ASSERT_TRUE(FlyTutorial(*this));
    EXPECT_EQ(ContainerPlayers::CurrentSelected(), ContainerPlayers::GetPlayer(0));
    EXPECT_TRUE(TutorialProgress::HavePlayerFinishedTutorial() && !StateKeeper::Instance().isOnTutorial());
    // The same sum from which the landing tests below count up, so the tutorial has neither paid
    // nor cost the real profile anything.
    EXPECT_EQ(SavedProfile().Score(), 40'000);
}

TEST_F(PlayModes, TheFirstRingsLeaveANewPlayerTimeToReadTheLesson) {
    BootInto("Tut1");
    const Tutorial::WaitForActionEvents& steps = Find<Tutorial::WaitForActionEvents>();
    ASSERT_TRUE(RunUntil([&] { return steps.GetCurrentStateName() == "Steer"; }, 10s));
    // Flying on without a touch, the player comes abreast of each ring only after time to read and to turn.
    const double start = Time::Now();
    const Object& aircraft = MoverController::Instance()->Owner();
    for (const auto& [ring, seconds] : {std::pair{"Ring1", 14.0}, {"Ring2", 22.0}}) {
        // Only z is compared, so the aircraft comes abreast even if it passes wide of the ring.
        const float abreast = Named(ring).Position().z;
        ASSERT_TRUE(RunUntil([&] { return aircraft.Position().z >= abreast; }, 60s));
        // Both limits run from the start of the Steer step: passing Ring1 at 15 s and Ring2 at 23
        // s would do, though only 8 s lie between them.
        EXPECT_GE(Time::Now() - start, seconds) << ring;
    }
    Restart();
    BootInto("Tut1");
    // The steps are found anew because the reference above belongs to the game before the restart.
    ASSERT_TRUE(RunUntil([&] { return Find<Tutorial::WaitForActionEvents>().GetCurrentStateName() == "Steer"; }, 10s));
    Run(8s);  // reading the lesson, with the hands off the stick
    EXPECT_TRUE(FlyRings(
        *this, [&] { return Find<Tutorial::WaitForActionEvents>().GetCurrentStateName() == "Boost"; }, 20s));
}

TEST_F(PlayModes, EveryUnfinishedWayOutOfTheTutorialBringsTheRealProfileBack) {
    const Callback exits[] = {[&] { Click("SkipTutorial"); },
                              [] { GameController::Instance()->MissionInstantFailAndLoad(); },
                              [] { GameController::Instance()->MissionSkipped(); }};
    for (const Callback& leave : exits) {
        Restart();
        BootInto("Tut1");
        Run(1s);
        // Leaves from the middle of the lessons, with some steps skipped and the tutorial
        // unfinished.
        for (int lesson = 0; lesson < 3; ++lesson) Click("SkipStep");
        leave();
        ASSERT_TRUE(Reaches("TitleScreen"));
        EXPECT_EQ(ContainerPlayers::CurrentSelected(), ContainerPlayers::GetPlayer(0));
        EXPECT_FALSE(IngameTutorial::IsPlayerFirstTime());
    }
    // Read once after the loop, so one matching record from any of the three exits is enough.
    EXPECT_NE(ReadDataFile("analytics.jsonl").find(R"("tutorial_state":"LockOn")"), std::string::npos);
}

TEST_F(PlayModes, EachModesButtonLeadsThroughTheHangarIntoFlight) {
    // The mode's button, the mission to pick, and the scene that must follow. For a landing that
    // scene has a name of its own, not the mission's.
    const std::array<const char*, 3> routes[] = {{"Survival", "Island Siege", "missions/IslandSiege"},
                                                 {"Free flight", "Sound Sprint", "missions/SoundSprint"},
                                                 {"Landing", "Straight In", "LandingAirport1"}};
    for (const auto& [mode, mission, scene] : routes) {
        Restart();
        BootToMenu(*this);
        ChooseMode(*this, mode);
        FlyMission(*this, mission, "Kestrel");
        ASSERT_TRUE(Reaches(scene)) << mode;
        Run(6s);
        EXPECT_FALSE(GameController::Instance()->MissionEnded()) << mode;
    }
}

TEST_F(PlayModes, ThePilotSurvivesEveryWave) {
    for (const auto& [scene, aircraft] : {std::pair{"missions/IslandSiege", 0}, {"missions/DuskRaiders", 9}}) {
        Restart();
        BootInto(scene);
        Profile().airplaneIDSelected = aircraft;
        // Opened again once the aircraft is set, since BootInto had to come first to give a
        // profile to set it in.
        Open(scene);
        // Made inside the loop, so that it is gone before the next Restart.
        Pilot pilot(*this);
        const int waves = Find<Survival::SurvivalManager>().TotalWaves();
        for (int wave = 1; wave <= waves; ++wave) {
            ASSERT_TRUE(Sees(fmt::format("Wave {} / {} cleared", wave, waves), 300s)) << scene << " " << wave;
            // Holds only if the clock is stopped and the mission is still open, which is expected
            // even after the last wave: the success below is read once that score has been closed.
            EXPECT_FALSE(Time::Scale() > 0 || GameController::Instance()->MissionEnded());
            Run(0.5s);
            Click("CloseScore");
        }
        EXPECT_TRUE(Profile().CurrentMission()->success);
    }
}

TEST_F(PlayModes, TheReadoutsOfWavesAndCoursesLeaveTheResultsTheScreen) {
    for (const char* scene : {"missions/IslandSiege", "missions/SoundSprint"}) {
        Restart();
        BootInto(scene);
        Open(scene);
        Run(3s);
        // Kept across the end of the mission, so the same object is seen first shown and then
        // hidden.
        const Object& readouts = Named("Readouts");
        EXPECT_TRUE(readouts.IsActive()) << scene;
        GameController::Instance()->MissionInstantCompleted();
        ASSERT_TRUE(RunUntil([] { return bool(Object::Find("Prompt")); }, 10s)) << scene;
        EXPECT_FALSE(readouts.IsActive()) << scene;
    }
}

TEST_F(PlayModes, ACourseGivesARankAndASlowerRunLeavesTheBestTime) {
    const auto fly = [&](const std::string& scene, bool boosting) {
        Restart();
        BootInto(scene);
        // Taken before the flight, so that it names the mission being flown even if finishing it
        // moves the profile on to another.
        const int id = Profile().NextMissionID();
        // Besides telling when to stop, this drives the boost: FlyRings keeps asking it, and on
        // each 120th frame it starts another.
        const auto done = [&] {
            if (boosting && Time::FrameCount() % 120 == 0) Mover().StartBoost();
            return GameController::Instance()->MissionEnded();
        };
        EXPECT_TRUE(FlyRings(*this, done, 200s)) << scene;
        const float time = FreeFlightManager::Instance()->GetTime();
        Run(25s);
        // The 25 s before this give the result time to be saved. A mission without a record gives
        // a default one.
        return std::pair{time, SavedProfile().missionsState.GetOr(id, {})};
    };
    const auto [fast, first] = fly("missions/SoundSprint", true);
    const auto [slow, second] = fly("missions/SoundSprint", false);
    EXPECT_GT(slow, fast);
    EXPECT_EQ(first.time, fast);
    EXPECT_GT(first.rank, 0);
    // The whole record is compared, not just the time, so the slower run may not touch the rank or
    // state either. The fast run must come first for this to mean anything.
    EXPECT_EQ(second, first);
    for (const char* scene : {"missions/CanyonRun", "missions/FjordDash"})
        EXPECT_EQ(fly(scene, false).second.state, Player::MissionData::State::Completed) << scene;
}

TEST_F(PlayModes, EveryApproachCanBeFlownAndPaysItsBonusOnce) {
    options.developer = true;
    // Carried through all twelve flights: 43,000 is due after the first and 76,000 after the last,
    // so the save has to outlive each restart.
    int money = 40'000;
    for (const auto& [aircraft, scene] : {std::pair{0, "LandingAirport1"}, {3, "LandingCarrier1"}}) {
        for (int path = 0; path < 6; ++path) {
            Approach("missions/StraightIn", aircraft, scene);
            LandingManager& landing = Find<LandingManager>();
            // Set as soon as the scene is reached, before any frames are run, so that the chosen
            // path is in force from the start of the flight.
            landing.debugSpline = landing.skipIntro = true;
            landing.splineDebugIndex = path;
            ASSERT_TRUE(FlyRings(
                *this, [&] { return Named("Closing").IsActive(); }, 90s))
                << scene << " " << path;
            // Called by hand after the flight has reached its closing screen. A bonus paid a
            // second time would put the score 3,000 over the sum expected below.
            landing.ReachedFinal();
            EXPECT_EQ(SavedProfile().Score(), money += 3000) << scene << " " << path;
        }
    }
    ASSERT_TRUE(Sees("$3,000.00", 5s));
    Run(0.5s);
    Click("CloseScore");
    EXPECT_TRUE(Reaches("MissionScreen"));
}

TEST_F(PlayModes, AMissedRingAndACrashEachCostOnePenaltyAndTheAutopilotLands) {
    Approach("missions/Corkscrew", 0, "LandingAirport1");
    LandingManager& landing = Find<LandingManager>();
    Run(4s);
    EXPECT_EQ(landing.GetCurrentScore(), 12'000);
    // Held down until the miss is announced, then let go, so that the one dive costs one penalty:
    // 12,000 becomes 11,000.
    Steer({0, -0.4f});
    ASSERT_TRUE(Sees("Missed approach", 20s));
    Steer({});
    Run(2s);
    EXPECT_EQ(landing.GetCurrentScore(), 11'000);

    // The crash takes another 1,000, and the 10,000 left is what the autopilot must still bring
    // home.
    Motion().ApplyDamage(1000);
    Run(3s);
    EXPECT_EQ(landing.GetCurrentScore(), 10'000);
    Click("Autopilot");
    EXPECT_TRUE(Sees("$10,000.00", 1s));
    ASSERT_TRUE(Sees("Safely down", 60s));
    // The 40,000 that the profile began with and the 10,000 left of the bonus.
    EXPECT_EQ(Profile().Score(), 50'000);
}

TEST_F(PlayModes, ATakeOffFailsWhenSlowAndSucceedsAtFullThrottleAtAnyFrameRate) {
    for (const char* scene : {"TakeOffAirport1", "TakeOffCarrier1"}) {
        for (const double rate : {12, 144}) {
            // Set before the restart, so that the whole run, loading included, keeps to this step:
            // about 83 ms at 12 frames a second and 7 ms at 144.
            frameTime = 1 / rate;
            Restart();
            BootInto(scene);
            Run(3s);
            const Vec2 throttle = PointOn("Throttle");
            // Throttle for 2 s in every 4.5 s keeps the aircraft too slow. Sixty nudges bound the
            // wait at 270 s.
            for (int nudge = 0; nudge < 60 && !Named("Failed").IsActive(); ++nudge) {
                PressPointer(throttle);
                Run(2s);
                ReleasePointer();
                Run(2.5s);
            }
            Click("TryAgain");
            // Not released this time: the throttle stays held until the scene changes.
            PressPointer(throttle);
            EXPECT_TRUE(Reaches("LoadingScreen", 30s)) << scene << " " << rate;
        }
    }
}

TEST_F(PlayModes, TheStagingComponentsPlaceThings) {
    Open("test/Staging");
    RunFrames();
    EXPECT_TRUE(Named("Cleared").IsActive());
    EXPECT_EQ(Named("Cleared").Position() + Named("Prop").Position(), Vec3(2, 4, 6));
}

TEST_F(PlayModes, TheTakeOffRunKeepsToTheRunwaysCentreLine) {
    BootInto("TakeOffAirport1");
    const Object& runway = Named("Runway");
    const Line& line = *runway.Get<Line>();
    const Vec3 from = runway.WorldPose().Apply(line.p0), to = runway.WorldPose().Apply(line.p1);
    EXPECT_NEAR(Distance(from, to), 2400, 1) << "threshold to threshold";
    const Object& jet = Named("Jet");
    const auto along = [&] {
        const Vec3 run = to - from;
        // The share of the runway covered, by projection onto its line: 0 at p0, 1 at p1, and 0.5
        // when 1,200 of the 2,400 are behind the jet.
        return Dot(jet.Position() - from, run) / Dot(run, run);
    };
    const auto aside = [&] {
        const Vec3 off = jet.Position() - from, run = Normalized(to - from);
        // Takes away the part along the runway and leaves the offset across it. Height is dropped
        // below, so lifting off does not count as straying.
        const Vec3 square = off - run * Dot(off, run);
        return Length(Vec2(square.x, square.z));
    };
    Run(3s);
    const float start = along();
    EXPECT_GT(start, 0) << "it begins on the runway";
    PressPointer(PointOn("Throttle"));
    float last = start;
    // The limit of 2 ends the loop if the jet flies on past the far end and the scene never
    // changes.
    while (Scenes::ActiveName() == "TakeOffAirport1" && last < 2) {
        Run(0.25s);
        // The scene may have changed during those 0.25 s, and the jet must not be asked for its
        // position after that.
        if (Scenes::ActiveName() != "TakeOffAirport1") break;
        EXPECT_LT(aside(), 0.5f);
        last = along();
    }
    // A tenth of the line is 240, so a jet that barely rolled does not pass.
    EXPECT_GT(last, start + 0.1f) << "it ran";
    EXPECT_LT(last, 1) << "and left the ground before the far threshold";
}

TEST_F(PlayModes, TheOpeningShotOfATakeOffOrALandingEndsWhenItsClipSaysSo) {
    const struct {
        const char* scene;
        const char* clip;
        float length;
        const char* shown;  ///< once the player has the aircraft
    } cases[] = {{"TakeOffAirport1", "circle", 2, "Controls"},
                 {"TakeOffCarrier1", "circle", 2, "Controls"},
                 {"LandingAirport1", "sweep", 3, "Gauge"}};
    for (const auto& each : cases) {
        Restart();
        BootInto(each.scene);
        const Animator& shot = *Find<AnimEvents>().Get<Animator>();
        ASSERT_TRUE(RunUntil([&] { return shot.IsPlaying(each.clip); }, 3s)) << each.scene;
        const float begun = Time::Now();
        // The controls must still be hidden while the shot plays, or the wait below would end at
        // once and measure nothing.
        EXPECT_FALSE(Named(each.shown).IsActive());
        ASSERT_TRUE(RunUntil([&] { return Named(each.shown).IsActive(); }, 5s)) << each.scene;
        EXPECT_NEAR(Time::Now() - begun, each.length, 0.05f) << each.scene << ": as the clip ends, not before";
        EXPECT_FALSE(shot.IsPlaying()) << each.scene;
    }
}

}  // namespace

}  // namespace talvoran
