/*
 * Counts how often coroutines resume on a single probe, to pin down what each kind of wait costs
 * and what ends a routine. The tests share the fixture's `count`, which `Count` raises once on
 * starting and again after each wait.
 */
#include "support/Play.h"
#include "support/Probe.h"

namespace talvoran {

namespace {

class Routines : public Play {
protected:
    Routines() {
        OpenYaml("[{name: A, components: {Probe: }}]");
        probe = Find<Probe>();
    }

    Routine Count(Wait wait, Callback afterEach = {}) {
        while (true) {
            ++count;
            co_await wait;
            if (afterEach) afterEach();
        }
    }

    Ref<Probe> probe;
    int count = 0;
};

TEST_F(Routines, WaitsTakeWholeFramesAndOnlyGameTimeStopsInAPause) {
    const struct {
        Wait wait;
        int running, paused;
    } cases[] = {
        {Seconds(0), 60, 60}, {Seconds(0.05f), 20, 0}, {Seconds(0.04f), 20, 0}, {RealSeconds(0.1f), 10, 10},
        {Frames(4), 15, 15},  {NextStep(), 50, 0},     {EndOfFrame(), 60, 60},  {Until([] { return true; }), 60, 60}};
    for (const auto& [wait, running, paused] : cases) {
        for (const bool pause : {false, true}) {
            Time::SetScale(pause ? 0 : 1);
            // Starting raises the count at once, so from -1 it ends up as the number of finished
            // waits. At 60 frames a second 0.04 s is 2.4 frames, which rounds up to 3 and gives 20
            // waits.
            count = -1;
            probe->StartRoutine(Count(wait));
            Run(1s);
            EXPECT_EQ(count, pause ? paused : running) << static_cast<int>(wait.what) << " " << wait.amount;
            // Otherwise this routine would go on raising the count in the next case.
            probe->StopAllRoutines();
        }
    }
}

TEST_F(Routines, ANameStopsAllOfThatNameAndOnlyDeactivationEndsTheRest) {
    probe->StartRoutine("Twice", Count(NextFrame()));
    probe->StartRoutine("Twice", Count(NextFrame()));
    const RoutineHandle other = probe->StartRoutine("Other", Count(NextFrame()));
    probe->StopRoutine("Twice");
    probe->SetEnabled(false);
    RunFrames();
    // Three starts gave 3, and Other alone went on for one frame: a disabled component keeps its
    // routines, an inactive object does not.
    EXPECT_EQ(count, 4);

    probe->Owner().SetActive(false);
    EXPECT_FALSE(other.IsRunning() || probe->StartRoutine(Count(NextFrame())).IsRunning());
    probe->Owner().SetActive(true);
    RunFrames();
    EXPECT_EQ(count, 4);
}

TEST_F(Routines, OneThatEndsItselfRunsOnToItsNextWait) {
    // Destroying comes last, since it leaves `probe` without a target. Each ending takes effect at
    // the next wait, so the loop still raises the count from 1 to 2.
    const Callback endings[] = {[&] { probe->StopRoutine("Self"); }, [&] { probe->Owner().SetActive(false); },
                                [&] { probe->Owner().DestroyNow(); }};
    for (const Callback& ending : endings) {
        probe->Owner().SetActive(true);
        count = 0;
        probe->StartRoutine("Self", Count(NextFrame(), ending));
        RunFrames(3);
        EXPECT_EQ(count, 2);
    }
}

Routine Failing() {
    co_await NextFrame();
    throw std::runtime_error("the inner one failed");
}

Routine Outer(int& reached) {
    co_await Failing();
    ++reached;
}

TEST_F(Routines, AnErrorInANestedRoutineEndsTheWholeAndIsLogged) {
    const RoutineHandle outer = probe->StartRoutine("Outer", Outer(count));
    // The error is logged under the name of the outer routine, which was the one started.
    ExpectError("in the routine Outer: the inner one failed");
    RunFrames(2);
    EXPECT_FALSE(outer.IsRunning());
    EXPECT_EQ(count, 0);
}

TEST_F(Routines, DelayedCallsGoOnWhileInactiveAndDieWithTheComponent) {
    probe->CallEvery("Tick", 0.5f, 0.25f, [&] { ++count; });
    probe->CallAfter("Never", 0.1f, [&] { count = -100; });
    probe->CancelCalls("Never");
    probe->Owner().SetActive(false);
    Run(1.1s);
    // Calls fall at 0.5, 0.75 and 1.0 s; the next would be due at 1.25 s.
    EXPECT_EQ(count, 3);
    probe->DestroyComponent();
    Run(1s);
    EXPECT_EQ(count, 3);
}

}  // namespace

}  // namespace talvoran
