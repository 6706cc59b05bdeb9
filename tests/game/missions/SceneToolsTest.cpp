/*
 * Exercises the small parts that scenes are assembled from: splines and their followers, clocks
 * and tweens, object switches, touch prompts and run counters. Most tests open one shared scene,
 * start a part by hand, let time run and then look at positions or at which named objects are
 * active. Where the order of events matters, the callbacks append to a string, which is compared
 * as a whole.
 */
#include "engine/audio/AudioSource.h"
#include "game/app/parts/MoveFromTo.h"
#include "game/app/parts/PauseTime.h"
#include "game/app/parts/RotateFromTo.h"
#include "game/app/parts/Timer.h"
#include "game/missions/events/ObjectSwitches.h"
#include "game/missions/events/TouchEvents.h"
#include "game/missions/splines/DistanceNorm.h"
#include "game/missions/splines/SplinePathFollower.h"
#include "support/Play.h"
#include "support/Probe.h"

namespace talvoran {

using PlaySceneTools = Play;

TEST_F(PlaySceneTools, SplinesEvaluateInTheWorldAndKeepTheirHandles) {
    Open("test/SceneTools");
    BezierSpline& spline = Find<BezierSpline>();
    EXPECT_EQ(spline.GetPoint(0.5f), Vec3(0, 10, 30));
    // A parameter outside 0 to 1 is held to the nearer end: 1.2 gives the end point and -1 the
    // direction at the start.
    EXPECT_EQ(spline.GetPoint(1.2f), Vec3(0, 10, 60));
    EXPECT_EQ(spline.GetDirection(-1), Axis::Forward);
    EXPECT_NEAR(spline.GetLength(6), 60, 1e-3);
    EXPECT_EQ(Named("Gates").ChildCount(), 5);
    EXPECT_EQ(Named("Posts").Child(2).Position(), Vec3(0, 10, 60));

    spline.SetControlPointMode(3, BezierControlPointMode::Mirrored);
    // Point 3 is the joint between two curves, at (0, 0, 30) in the spline's own space. Mirroring
    // (5, 0, 10) through it gives (-5, 0, 50). World points lie 10 higher.
    spline.SetControlPoint(2, {5, 0, 10});
    EXPECT_EQ(spline.points[4], Vec3(-5, 0, 50));
    spline.AddCurve();
    // Closing the loop has to join the end of the newly added curve to the start.
    spline.SetLoop(true);
    EXPECT_EQ(spline.GetPoint(1), spline.GetPoint(0));
}

TEST_F(PlaySceneTools, AFollowerFinishesOnceAndDrivesZonesAndAGaugeThatRestarts) {
    Open("test/SceneTools");
    Find<SplinePathFollower>().onFinished.Subscribe([] { *Probe::trace += "finished "; });
    int reports = 0;
    float left = 1;
    DistanceNorm& gauge = Find<DistanceNorm>();
    gauge.onNormDistance.Subscribe([&](float norm) { ++reports, left = norm; });
    RunFrames();
    // The gauge is begun by hand after the scene's first frame, so the values below belong to this
    // new run: about ten reports a second, with half the distance left after one second.
    gauge.Begin();
    Run(1s);
    EXPECT_NEAR(reports, 11, 1);
    EXPECT_NEAR(left, 0.5, 0.06);
    Run(2s);
    // The follower reached its end well before these three seconds were up, yet the trace holds a
    // single entry.
    EXPECT_EQ(Probe::Take(), "finished ");
    EXPECT_EQ(Named("Walker").Position(), Vec3(0, 10, 60));
    for (const char* name : {"Toggled", "Flipped", "Zone", "Faller", "Brief"})
        EXPECT_FALSE(Named(name).IsActive()) << name;
    for (const char* name : {"Entered", "Tracked", "InStore", "Repeated", "Named"})
        EXPECT_TRUE(Named(name).IsActive()) << name;
    EXPECT_EQ(Find<AudioSource>().pitch, 2);
    EXPECT_EQ(Find<Timer>().CurrentTime_MM_SS(), "00:03");
}

TEST_F(PlaySceneTools, AClockRaisesItsThresholdThenItsEndThenTheLastValue) {
    OpenYaml("[{components: {NormProgressTime: {time: 0.24, greaterThanEventTime: 0.5}}}]");
    // Steps of 0.1 in a time of 0.24 give 0.42, 0.83 and 1.25, which the trace shows as 4, 8 and
    // 12. The last value is not held to 1. Each event comes before the value that crossed its
    // mark, and the two spare frames add nothing.
    frameTime = 0.1;
    NormProgressTime& clock = Find<NormProgressTime>();
    std::string trace;
    clock.onChanged.Subscribe([&](float t) { trace += std::to_string(ToInt(t * 10)) + " "; });
    clock.onGreaterThan.Subscribe([&] { trace += "half "; });
    clock.onReachedOne.Subscribe([&] { trace += "end "; });
    RunFrames();
    clock.Begin();
    RunFrames(5);
    EXPECT_EQ(trace, "4 half 8 end 12 ");
}

TEST_F(PlaySceneTools, TheClocksOvershootReachesNeitherTimeScaleNorTween) {
    Open("test/SceneTools");
    RotateFromTo::Rotate(Named("Gates"), {}, {0, 90, 0}, 0.11f, true, Easing::BounceEaseOut);
    // The clock's last value lies past 1, where this easing has turned back.
    MoveFromTo::Move(Named("Lamps"), {}, {0, 0, 10}, 0.11f, true, Easing::QuadraticEaseOut);
    Find<PauseTime>().Unpause();
    Run(1s);
    // Exact equality is meant here: a scale left slightly past 1 would speed up the whole game.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_LT(Angle(Named("Gates").Rotation(), Euler(0, 90, 0)), 1e-3);
    EXPECT_EQ(Named("Lamps").LocalPosition(), Vec3(0, 0, 10));
    Find<PauseTime>().Pause();
    Run(1s);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(PlaySceneTools, SwitchesGoRoundAndSequencesEnd) {
    Open("test/SceneTools");
    // Joins the names of the lamps that are on, so an empty string means that all are off.
    const auto lit = [&] {
        std::string names;
        for (const Ref<Object>& lamp : Named("Lamps").Children()) names += lamp->IsActive() ? lamp->name : "";
        return names;
    };
    SetGOActiveSequenced& sequence = Find<SetGOActiveSequenced>();
    sequence.Begin();
    EXPECT_EQ(lit(), "B");
    // The sequence ends after C: one step turns the last lamp off, and a further step changes
    // nothing. The switch below goes round instead, from C back to A.
    for (const char* expected : {"C", "", ""}) {
        sequence.Next();
        EXPECT_EQ(lit(), expected);
    }
    for (const char* expected : {"A", "B", "C", "A"}) {
        Find<SwitchObjectsActive>("Lamps").SetNext(true);
        EXPECT_EQ(lit(), expected);
    }
}

TEST_F(PlaySceneTools, APromptTakesATouchOnlyOnceItShows) {
    Open("test/SceneTools");
    RunFrames();
    Find<TouchToProceed>("Prompt").Show();
    // The first click lands right after Show and is ignored. The same click two seconds later
    // proceeds and puts the prompt away.
    for (const bool proceeds : {false, true}) {
        ClickAt({640, 360});
        EXPECT_EQ(Named("Proceeded").IsActive(), proceeds);
        Run(2s);
    }
    EXPECT_FALSE(Named("Prompt").IsActive());
}

TEST_F(PlaySceneTools, ACountedObjectShowsInItsFirstThreeRuns) {
    // The count of runs has to outlive Restart, or the fourth run would show the object again.
    for (const bool shown : {true, true, true, false}) {
        Restart();
        Open("test/SceneTools");
        EXPECT_EQ(Named("Counted").IsActive(), shown);
    }
}

}  // namespace talvoran
