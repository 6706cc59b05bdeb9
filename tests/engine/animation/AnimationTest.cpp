/*
 * Tests easings, tweens and the `Animator` by running frames of a fixed length and comparing
 * values with ones worked out by hand. The tests on `Animation` open a small scene from YAML,
 * advance it with `Tick` and read the state after it. The expected numbers hang on the length of a
 * tick, so changing the frame time or the count of frames in `Tick` changes them all.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Type.h"
#include "support/Play.h"

namespace talvoran {
namespace {

// The values follow from the formulas: quadratic out at 0.5 is 1 - 0.5 * 0.5 = 0.75, and circular
// in at 0.6 is 1 - 0.8 = 0.2. The back easing has to overshoot 1.
TEST(Easings, MatchKnownValuesAndHaveNoJumps) {
    EXPECT_FLOAT_EQ(Ease(Easing::QuadraticEaseOut, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Ease(Easing::CubicEaseInOut, 0.25f), 0.0625f);
    EXPECT_NEAR(Ease(Easing::CircularEaseIn, 0.6f), 0.2f, 1e-6);
    EXPECT_NEAR(Ease(Easing::BounceEaseOut, 0.5f), 0.765625f, 1e-6);
    EXPECT_GT(Ease(Easing::BackEaseOut, 0.6f), 1.05f);
    // Relies on `BounceEaseInOut` being the last enumerator; an easing added after it would go
    // untested.
    for (int kind = 0; kind <= static_cast<int>(Easing::BounceEaseInOut); ++kind) {
        for (int i = 0; i < 1000; ++i) {
            ASSERT_NEAR(Ease(Easing(kind), i / 1000.0f), Ease(Easing(kind), (i + 1) / 1000.0f), 0.05f) << kind;
        }
    }
}

class Animation : public Play {
protected:
    Animation() { frameTime = 1.0 / 16; }

    /// Eighths of a second, which floats hold exactly.
    void Tick(int count = 1) { RunFrames(2 * count); }

    // Runs evenly from 0 to 8, so a slide of one second gains 1 per tick and one of a quarter
    // second gains 4.
    Tween Slide(float& value, float seconds) {
        return Tween::Between(Named("Owner"), 0.0f, 8.0f, seconds, [&value](float now) { value = now; })
            .SetEase(Easing::Linear);
    }
};

TEST_F(Animation, ATweenWaitsLoopsAndCompletesOnce) {
    OpenYaml("[{name: Owner}]");
    float value = -1;
    int completions = 0;
    const Tween tween =
        Slide(value, 0.25f).SetDelay(0.25f).SetLoops(2, Tween::Loop::BackAndForth).OnComplete([&] { ++completions; });
    // The delay lasts two ticks, and the -1 shows that nothing is written during it. The two loops
    // go up to 8 and back to 0, and the last tick checks that nothing follows the completion.
    for (const float expected : {-1, 0, 4, 8, 4, 0, 0}) {
        Tick();
        EXPECT_EQ(value, expected);
    }
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(Animation, TweensHeedPausesKillsAndTheirOwnersDeath) {
    OpenYaml("[{name: Owner}]");
    float scaled = 0, unscaled = 0, rewound = 0, selfKilled = 0;
    Slide(scaled, 1);
    Slide(unscaled, 1).SetUnscaled();
    const Tween blink = Slide(rewound, 1).SetLoops(Tween::Forever);
    const Tween killer = Slide(selfKilled, 0);
    // Killed from its own update, this tween must not complete, even though its length is zero.
    killer.OnUpdate([killer] { killer.Kill(); }).OnComplete([] { ADD_FAILURE(); });
    Tick();
    blink.RewindAndKill();
    Time::SetScale(0);
    Tick();
    // The last tick runs at normal speed again, so only the owner's death can hold `scaled` at 1
    // and `unscaled` at 2.
    Named("Owner").DestroyNow();
    Time::SetScale(1);
    Tick();
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(unscaled, 2);
    EXPECT_EQ(rewound, 0);
}

TEST_F(Animation, ASequenceRunsItsPartsInPlaceAndTakesThemAlongWhenKilled) {
    OpenYaml("[{name: Owner}]");
    float first = -1, second = -1;
    const Tween sequence = Tween::Sequence(Named("Owner")).Insert(0, Slide(first, 0.25f)).Append(Slide(second, 0.5f));
    Tick();
    EXPECT_EQ(std::pair(first, second), std::pair(4.0f, -1.0f));
    Tick(2);
    sequence.Kill();
    Tick();
    // After three ticks, 0.375 seconds, the second slide is 0.125 into its 0.5 and stands at 2.
    // The fourth tick must not move it, as killing the sequence killed its parts.
    EXPECT_EQ(std::pair(first, second), std::pair(8.0f, 2.0f));
}

// Offers clips a number, a switch and an operation to drive.
struct ClipLamp : Component {
    float glow = 0;
    bool lit = false;
    int flashes = 0;

    void Flash() { ++flashes; }
    static void Describe(Type<ClipLamp>& type) {
        type.Field<&ClipLamp::glow>().Field<&ClipLamp::lit>().Operation("Flash", &ClipLamp::Flash);
    }
};
TALVORAN_COMPONENT(ClipLamp);

// `rise` lasts half a second and answers to the trigger, `turn` makes a full turn every half
// second and flashes at each start, and `park` is a single pose.
constexpr const char* rig = R"(
- name: Rig
  children: [{name: Lamp, components: {ClipLamp: {}}}]
  components:
    Animator:
      clips:
        - name: rise
          trigger: show
          tracks:
            - {target: "./Lamp:position", keys: [[0, [0, 0, 0]], [0.5, [0, 4, 0]]]}
            - {target: "./Lamp:ClipLamp.glow", keys: [[0, 0], [0.5, 1, QuadraticEaseIn]]}
            - {target: "./Lamp:ClipLamp.lit", keys: [[0, false], [0.5, true]]}
        - name: turn
          loop: true
          tracks: [{target: "./Lamp:rotation", keys: [[0, [0, 0, 0]], [0.5, [0, 360, 0]]]}]
          events: [{time: 0, calls: ["./Lamp:ClipLamp.Flash"]}]
        - name: park
          tracks: [{target: "./Lamp:position", keys: [[0, [8, 0, 0]]]}]
)";

TEST_F(Animation, ACopyPlaysItsClipsOnItsOwnPartsAndThenTheQueue) {
    OpenYaml(rig);
    const Ref<Object> copy = Instantiate(Named("Rig"));
    Animator& animator = *copy->Get<Animator>();
    const ClipLamp& lamp = *copy->GetInChildren<ClipLamp>();
    animator.SetTrigger("show");
    animator.Queue("turn");
    Tick(2);
    EXPECT_EQ(lamp.Owner().LocalPosition().y, 2);
    // Halfway through `rise` the quadratic easing gives 0.5 * 0.5, while `lit` waits for its key
    // at the end.
    EXPECT_EQ(lamp.glow, 0.25f);
    EXPECT_FALSE(lamp.lit);

    Tick(3);
    EXPECT_TRUE(lamp.lit);
    // At 0.625 seconds `rise` has ended and `turn` is a quarter of the way round.
    EXPECT_NEAR(lamp.Owner().LocalEuler().y, 90, 0.01f);
    Tick(8);
    EXPECT_TRUE(animator.IsPlaying("turn"));
    // `turn` has started at 0.5, 1 and 1.5 seconds by now, one flash each.
    EXPECT_EQ(lamp.flashes, 3);
    // The original's lamp has not moved, so the copy's tracks found its own parts.
    EXPECT_EQ(Named("Rig").Child(0).LocalPosition(), Vec3());
}

TEST_F(Animation, ACrossFadeSetsOutFromThePresentPose) {
    OpenYaml(rig);
    Animator& animator = Find<Animator>();
    // At double speed `rise` is over in two ticks and leaves the lamp at (0, 4, 0).
    animator.SetSpeed("rise", 2);
    animator.Play();
    Tick(2);
    EXPECT_FALSE(animator.IsPlaying());
    animator.CrossFade("park", 0.5f);
    Tick();
    // A quarter of the fade from (0, 4, 0) to (8, 0, 0).
    EXPECT_EQ(Named("Lamp").LocalPosition(), Vec3(2, 3, 0));
    Tick(3);
    EXPECT_EQ(Named("Lamp").LocalPosition(), Vec3(8, 0, 0));
    EXPECT_THROW(animator.Play("missing"), std::runtime_error);
}

TEST_F(Animation, AMisspeltTrackTargetIsReported) {
    // Announced before the scene opens, because loading it raises the error. The misspelling is
    // the point of the test and has to match in both strings.
    ExpectError("\"positon\" is no field");
    OpenYaml("[{components: {Animator: {clips: [{name: a, tracks: [{target: positon, keys: [[0, 1]]}]}]}}}]");
}

}  // namespace
}  // namespace talvoran
