/*
 * Plays small YAML scenes frame by frame and compares the trace of lifecycle calls that their
 * probes leave. `Probe::Take` hands over the trace and empties it, so several tests call it
 * beforehand to drop what opening the scene recorded. The order within a trace is part of what is
 * compared.
 */
#include "engine/scene/Scenes.h"
#include "support/Play.h"
#include "support/Probe.h"

namespace talvoran {

using Lifecycle = Play;

// B comes first because EarlyProbe precedes Probe; within one type the scene order decides, so A
// precedes C. C switches itself off and is neither enabled nor started, and D is not even created
// until it becomes active.
TEST_F(Lifecycle, CreatesPrecedeStartsInTypeOrderThenSceneOrder) {
    OpenYaml(R"([{name: A, components: {Probe: }}, {name: B, components: {EarlyProbe: }},
                 {name: C, components: {Probe: {disablesItself: true}}}, {name: D, active: false, components: {Probe: }}])");
    EXPECT_EQ(Probe::Take(), "B.created B.enabled A.created A.enabled C.created ");
    RunFrames(2);
    EXPECT_EQ(Probe::Take(), "B.started A.started ");
    Named("D").SetActive(true);
    EXPECT_EQ(Probe::Take(), "D.created D.enabled ");
}

TEST_F(Lifecycle, AParentSwitchesItsChildrenAtOnceAndTheyStartOnlyOnce) {
    OpenYaml("[{name: Parent, children: [{name: A, components: {Probe: }}]}]");
    int frames = 0;
    Find<Probe>().onFrame = [&] { ++frames; };
    RunFrames();
    Probe::Take();
    Named("Parent").SetActive(false);
    EXPECT_FALSE(Object::Find("A"));
    RunFrames();
    for (const bool on : {true, false, true}) Named("Parent").SetActive(on);
    RunFrames();
    EXPECT_EQ(Probe::Take(), "A.disabled A.enabled A.disabled A.enabled ");
    // One frame before the parent went off, none while it was off, one after it came back.
    EXPECT_EQ(frames, 2);
}

TEST_F(Lifecycle, DestructionWaitsForTheFrameEndOrItsDelay) {
    OpenYaml("[{name: Parent, children: [{name: A, components: {Probe: }}, {name: B}]}]");
    RunFrames();
    Probe::Take();
    const Ref<Object> a = Named("A"), b = Named("B");
    a->Destroy();
    b->Destroy(1);
    // A plain Destroy leaves the object among its parent's children until the frame ends. B, with
    // a delay of 1 s, still lives after 0.9 s and is gone after 1.1 s.
    EXPECT_EQ(Named("Parent").ChildCount(), 2);
    Run(0.9s);
    EXPECT_TRUE(!a && b);
    EXPECT_EQ(Probe::Take(), "A.disabled A.destroying ");
    Run(0.2s);
    EXPECT_FALSE(b);
}

TEST_F(Lifecycle, AHandleToWhatHasGoneRaisesAnErrorAndTheGameGoesOn) {
    OpenYaml("[{name: A, components: {Probe: {link: /Target}}}, {name: B, components: {Probe: }}, {name: Target}]");
    Probe& a = Find<Probe>("A");
    int laterFrames = 0;
    a.onFrame = [&] { a.link->Translate(Axis::Up); };
    Find<Probe>("B").onFrame = [&] { ++laterFrames; };
    Named("Target").Destroy();
    // Target lasts to the end of this frame, so A's errors begin in the next one. B counts 1 + 2
    // frames regardless of them.
    RunFrames();
    Object::Create("Newcomer");  // takes over the dead object's slot
    ExpectError("Probe on \"A\", in Frame: used an absent Object");
    RunFrames(2);
    EXPECT_FALSE(a.link);
    EXPECT_EQ(laterFrames, 3);
}

TEST_F(Lifecycle, AComponentMayDestroyItsOwnObjectAtOnceInItsFrame) {
    OpenYaml("[{name: A, components: {Probe: }}]");
    Probe& probe = Find<Probe>();
    probe.onFrame = [&] {
        // The object is disabled and destroyed before this call returns, yet the probe and the
        // callback it holds must last until the callback ends.
        probe.Owner().DestroyNow();
        probe.Note("after");
    };
    RunFrames(2);
    EXPECT_EQ(Probe::Take(), "A.created A.enabled A.started A.disabled A.destroying A.after ");
}

TEST_F(Lifecycle, ScenesSwapAtTheFrameEndAndPersistentObjectsStay) {
    WriteContent("scenes/Next.yaml", "objects: [{name: New, components: {Probe: }}]");
    OpenYaml("[{name: Old, components: {Probe: }}, {name: Kept}]");
    Named("Kept").MakePersistent();
    Scenes::OnActiveChanged().Subscribe(
        [](const std::string&, const std::string& next) { *Probe::trace += next + " "; });
    const auto load = Scenes::LoadAsync("Next");
    load->allowActivation = false;
    RunFrames(5);
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);

    Probe::Take();
    load->allowActivation = true;
    RunFrames();
    EXPECT_EQ(Probe::Take(), "Old.disabled Old.destroying Next New.created New.enabled ");
    EXPECT_TRUE(load->isDone && Object::Find("Kept"));
}

// A call runs over the listeners present when it began: the one added during the first ping is
// silent then and heard in the second. C, destroyed in between, is passed over, while B listens
// although it is inactive.
TEST_F(Lifecycle, EventsRunOverASnapshotSkipTheDeadAndSurviveErrors) {
    OpenYaml(
        R"([{name: A, components: {Probe: {onPing: ["/B:Probe.Ping", {call: "/C:Probe.Ping", with: 9}, "/B:Probe.number"]}}},
                 {name: B, active: false, components: {Probe: }}, {name: C, components: {Probe: }}])");
    Probe& a = Find<Probe>("A");
    a.onPing.Subscribe([&](float) {
        a.onPing.Subscribe([&](float) { a.Note("late"); });
        throw std::runtime_error("a broken listener");
    });
    a.onPing.Subscribe(&a, &Probe::Ping);
    ExpectError("a broken listener");
    Probe::Take();
    a.onPing(3);
    EXPECT_EQ(Probe::Take(), "B.ping3 C.ping9 A.ping3 ");
    EXPECT_EQ(Find<Probe>("B").number, 3);

    Named("C").DestroyNow();
    Probe::Take();
    a.onPing(4);
    EXPECT_EQ(Probe::Take(), "B.ping4 A.ping4 A.late ");
}

TEST_F(Lifecycle, CallsByNameGoUpAndDown) {
    OpenYaml("[{name: A, components: {Probe: }, children: [{name: B, children: [{name: C, components: {Probe: }}]}]}]");
    Probe::Take();
    // Send stays on the object itself, and B has no Probe, so the 1 leaves no trace.
    Named("B").Send("Ping", 1);
    Named("B").SendUpward("Ping", 2);
    Named("B").SendDownward("Ping", 3.5f);
    EXPECT_EQ(Probe::Take(), "A.ping2 C.ping3 ");
}

}  // namespace talvoran
