/*
 * Feeds made-up key, pad, tilt, mouse, finger and wheel events to the input system and checks the
 * buttons, axes and touches it reports frame by frame. Events that are only posted wait for a
 * later frame, which lets a test queue several at once and see how they are spread over frames.
 * The last two tests write a settings file and restart, since bindings and the developer option
 * are to be taken up afresh.
 */
#include "engine/input/Input.h"

#include "support/Play.h"

namespace talvoran {
namespace {

using enum FingerEvent::Action;

struct PlayInput : Play {
    PlayInput() { OpenYaml(); }
};

TEST_F(PlayInput, TapsQuickerThanAFrameAreAllSeenWithEachEdgeInItsOwnFrame) {
    // Two full taps are queued before any frame runs. One edge is taken a frame, giving down, up,
    // down, up and then nothing.
    for (const bool down : {true, false, true, false}) Input::Post(KeyEvent{Key::Space, down});
    std::string seen;
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames();
        seen += Input::Pressed("Canon") ? 'v' : Input::Released("Canon") ? '^' : '.';
    }
    EXPECT_EQ(seen, "v^v^.");
}

TEST_F(PlayInput, AButtonIsHeldUntilItsLastKeyIsUpAndAnUnpluggedPadLetsGo) {
    Press(Key::LeftShift);
    Press(Key::PadLeftTrigger);
    // The button was already held by the first key, so a second key bound to it makes no new
    // press.
    EXPECT_FALSE(Input::Pressed("Boost"));
    Release(Key::LeftShift);
    EXPECT_TRUE(Input::Held("Boost"));
    Steer({1, 0});
    // Removing the pad lets go of the trigger and centres the stick, though no release event came
    // for either.
    Send(PadRemovedEvent{});
    EXPECT_TRUE(Input::Released("Boost"));
    EXPECT_EQ(Input::Axis("Horizontal"), 0);

    Tap(Key::PadBack);
    EXPECT_TRUE(Input::BackReleased());
    ExpectError("No input is named \"Teleport\"");
    EXPECT_FALSE(Input::Held("Teleport"));
}

TEST_F(PlayInput, TheTiltHoldsUprightOnceNothingReportsIt) {
    EXPECT_FALSE(Input::HasTiltSensor());
    Send(TiltSensorsEvent{2});
    Tilt({0.5f, -0.5f, 0.7f});
    EXPECT_TRUE(Input::HasTiltSensor());
    Send(TiltSensorsEvent{1});
    EXPECT_EQ(Input::Acceleration(), Vec3(0.5f, -0.5f, 0.7f)) << "one sensor is left";
    Send(TiltSensorsEvent{0});
    EXPECT_FALSE(Input::HasTiltSensor());
    EXPECT_EQ(Input::Acceleration(), Vec3(0, -1, 0)) << "the last reading stays after its sensor went";
}

TEST_F(PlayInput, KeysRampAndSticksHaveADeadZone) {
    Press(Key::D);
    Run(0.1s);
    // Seven frames of 1/60 s at 4 a second, about 0.467.
    EXPECT_NEAR(Input::Axis("Horizontal"), 4 * 7 / 60.f, 1e-4);
    Run(0.2s);
    EXPECT_EQ(Input::Axis("Horizontal"), 1);
    Release(Key::D);
    Run(0.15s);
    // At the rising rate of 4 a second this time would not suffice to reach zero, so an axis has
    // to fall faster than it climbs.
    EXPECT_EQ(Input::Axis("Horizontal"), 0);

    Send(PadAxisEvent{PadAxis::LeftY, 0.15f});
    EXPECT_EQ(Input::Axis("Vertical"), 0);
    Steer({0, -0.4f});
    // Beyond the dead zone the stick's value passes unscaled.
    EXPECT_NEAR(Input::Axis("Vertical"), -0.4f, 1e-5);
}

TEST_F(PlayInput, TheMouseIsAFingerOnlyWhilePressed) {
    MovePointer({50, 20});
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_FLOAT_EQ(Input::Axis("Mouse X"), 5);

    Input::Post(KeyEvent{Key::MouseLeft, true});
    // The move falls in the same frame as the press, so it is held back to let the touch begin at
    // 50, 20. The finger queued behind it waits too, which is why one touch is seen first and two
    // a frame later.
    Input::Post(MouseMoveEvent{{80, 20}, {30, 0}});
    Send(FingerEvent{77, Down, {600, 300}});
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].position, Vec2(50, 20)) << "a touch begins where it landed";
    RunFrames();
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[0].movement, Vec2(30, 0));
    // The device's own number 77 is replaced by a small one.
    EXPECT_EQ(Input::Touches()[1].fingerId, 1);
    EXPECT_EQ(Input::PointerPosition(), Vec2(80, 20));

    Send(FocusLostEvent{});
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Cancelled);
    // A cancelled touch must not look like a release, which would count as a click. It stays
    // listed for one frame and is then dropped.
    EXPECT_FALSE(Input::PointerHeld() || Input::PointerReleased());
    RunFrames();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(PlayInput, TheWheelIsAPinchThatPressesNothing) {
    const auto span = [] { return Distance(Input::Touches()[0].position, Input::Touches()[1].position); };
    Send(WheelEvent{1});
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_FALSE(Input::PointerPressed());
    // The pair of touches lies outside the screen's height, and turning the wheel by 1 spreads
    // them apart.
    EXPECT_GT(Input::Touches()[0].position.y, options.height);
    const float before = span();
    RunFrames();
    EXPECT_GT(span(), before);
    Run(0.2s);
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(PlayInput, DeveloperKeysNeedTheOptionAndBindingsCanBeOverridden) {
    Press(Key::Y);
    EXPECT_FALSE(Input::Held(Key::Y));

    options.developer = true;
    // The list replaces the shipped keys for this button: the unknown name is reported, Y still
    // binds and the left shift no longer does. Buttons the file leaves out keep their keys, as
    // Canon does.
    WriteDataFile("platform.json", R"({"input": {"buttons": {"Boost": ["Hyper", "Y"]}}})");
    ExpectError("platform.json:1: there is no key \"Hyper\"");
    Restart();
    OpenYaml();
    Press(Key::LeftShift);
    EXPECT_FALSE(Input::Held("Boost"));
    Press(Key::Y);
    Press(Key::Space);
    EXPECT_TRUE(Input::Held("Boost") && Input::Held("Canon"));
}

TEST_F(PlayInput, UnreadableBindingsAreKeptAsideAndAnInputThatNothingBindsIsToldOnce) {
    // JSON cut off in the middle, so it cannot be parsed; the file's exact text must survive under
    // the other name.
    const std::string broken = R"({"input": {"buttons": )";
    WriteDataFile("platform.json", broken);
    ExpectError("the shipped settings serve; it is kept as");
    ExpectError("No input is named \"Missing\"");
    Restart();
    OpenYaml();
    EXPECT_EQ(ReadDataFile("platform.json.damaged"), broken);
    Press(Key::Space);
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames();
        EXPECT_TRUE(Input::Held("Canon"));
        EXPECT_FALSE(Input::Held("Missing"));
        EXPECT_EQ(Input::Axis("Missing"), 0);
    }
    // Six questions over three frames, by button and by axis, leave one line in the log.
    EXPECT_EQ(Logged("No input is named"), 1);
}

}  // namespace
}  // namespace talvoran
