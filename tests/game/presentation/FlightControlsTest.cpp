/*
 * Drives the aircraft through keys, pointer and tilt and checks what reaches the flight, the menus
 * and the cameras. Input is sent as a player would give it, and the results are read at the far
 * end, from the mover, the combat part, the controller or the running cameras. The control scheme
 * lives in state shared by the whole game, so a change of scheme has to be announced to the parts
 * that read input. Several tests turn on timing: how long a key is held, or how early in the
 * flight it comes.
 */
#include "engine/input/Input.h"
#include "engine/system/Preferences.h"
#include "engine/system/Screen.h"
#include "game/app/StateKeeper.h"
#include "game/missions/GameController.h"
#include "game/presentation/camera/FollowAirplane.h"
#include "game/presentation/camera/ShakeEffect.h"
#include "game/presentation/hud/MinimapCamera.h"
#include "game/presentation/hud/RadarCamera.h"
#include "game/presentation/input/GameInput.h"
#include "game/presentation/input/ScreenInput.h"
#include "game/presentation/input/VirtualJoystickRegion.h"
#include "game/presentation/pause/AdjustAccelerometer.h"
#include "game/presentation/pause/InGameMenu.h"
#include "game/weapons/AirplaneCombat.h"
#include "game/weapons/targeting/LockTarget.h"
#include "support/Flying.h"

namespace talvoran {

namespace {

struct PlayFlightControls : Flying {
    // The scheme is stored first, then both input parts are told to take it up. A test that
    // changes the sensitivity or the calibration goes through here again for the same reason.
    void Choose(MovementControl scheme) {
        StateKeeper::Instance().mmcontrol = scheme;
        Find<GameInput>().Setup();
        Find<ScreenInput>().RecheckControls();
    }
    // Reads yaw and pitch from the mover, so a test sees what steers the aircraft and not the raw
    // input.
    Vec2 Stick() { return {Mover().yaw, Mover().pitch}; }
};

TEST_F(PlayFlightControls, KeysWorkInEverySchemeAndActOnce) {
    TakeOff();
    AirplaneCombat& combat = Find<AirplaneCombat>();
    for (const auto scheme : {MovementControl::TouchPad, MovementControl::GamePad, MovementControl::Accelerometer}) {
        Choose(scheme);
        Press(Key::D);
        EXPECT_LT(Stick().x, 0.2) << "a key ramps up";
        Run(0.5s);
        EXPECT_EQ(Stick().x, 1);
        Release(Key::D);
        Run(0.4s);
        EXPECT_EQ(Stick().x, 0);

        // The stock is refilled for each scheme, so exactly one rocket may go per tap. A key
        // handled twice would leave 3.
        combat.RocketMissile().amount = 5;
        Tap("Rocket");
        EXPECT_EQ(combat.RocketMissile().amount, 4);
        // Flights start on slot 1, so the three schemes step to 2, 3 and then 0, which covers the
        // wrap from the last slot to the first.
        const int slot = combat.ammoId;
        Tap("NextWeapon");
        EXPECT_EQ(combat.ammoId, (slot + 1) % 4);
    }
}

TEST_F(PlayFlightControls, ThePauseKeyWorksOnlyThePauseMenuAndPressesWaitForIt) {
    TakeOff();
    GameController& controller = Find<GameController>();
    // Boost goes down before the pause and up during it. The release has to count although the
    // game stands still, while the weapon key pressed meanwhile must leave the slot at 1.
    Press("Boost");
    Tap("Pause");
    ASSERT_TRUE(controller.IsPaused());
    Tap("NextWeapon");
    EXPECT_EQ(Find<AirplaneCombat>().ammoId, 1);
    Release("Boost");
    EXPECT_NE(Mover().boostState, MoverController::BoostStates::BOOSTING);
    Tap("Pause");
    EXPECT_FALSE(controller.IsPaused());

    // Here the options are up in place of the pause menu, and the pause key must not resume the
    // flight behind them.
    controller.Pause(false);
    controller.ShowInGameOptions();
    Tap("Pause");
    EXPECT_TRUE(controller.IsPaused());
}

TEST_F(PlayFlightControls, TheCalibrationPromptAnswersTheBackKeyHoweverEarlyTheFlightIsPaused) {
    for (const bool byBackKey : {true, false}) {
        // Pausing after 0 to 6 frames sweeps the moment over the start of the flight, so the key
        // can land before or after the prompt appears.
        for (int frames = 0; frames <= 6; ++frames) {
            SCOPED_TRACE(fmt::format("{} after {} frames", byBackKey ? "Escape" : "P", frames));
            Restart();
            // The sensor is reported before the flight boots, because without one the prompt does
            // not come up.
            Send(TiltSensorsEvent{1});
            Preferences::SetInt("ControlType", 0);
            BootInto("test/OpenSea");
            RunFrames(frames);
            byBackKey ? Tap(Key::Escape) : Tap("Pause");
            Run(0.5s);
            // The first key pauses and this one resumes, whichever key was used first.
            Tap("Pause");
            Run(0.5s);
            const AdjustAccelerometer& prompt = Find<AdjustAccelerometer>();
            GameController& controller = Find<GameController>();
            if (prompt.IsEnabled()) {
                EXPECT_EQ(Time::Scale(), 0) << "the flight runs under the prompt";
                Tap(Key::Escape);
                EXPECT_FALSE(prompt.IsEnabled()) << "the back key does not reach the prompt";
            }
            // Whatever is up now, the back key leads back into the flight.
            for (int taps = 0; taps < 3 && (controller.IsPaused() || prompt.IsEnabled()); ++taps) Tap(Key::Escape);
            EXPECT_FALSE(prompt.IsEnabled());
            EXPECT_FALSE(controller.IsPaused());
            EXPECT_EQ(Time::Scale(), 1);
            EXPECT_FALSE(Find<InGameMenu>().IsEnabled()) << "the pause menu is left up in flight";
        }
    }
}

TEST_F(PlayFlightControls, TheCalibrationPromptComesUpOnlyWhereSomethingReportsTheTilt) {
    for (const bool sensor : {false, true}) {
        SCOPED_TRACE(sensor ? "with a sensor" : "without a sensor");
        Restart();
        if (sensor) Send(TiltSensorsEvent{1});
        Preferences::SetInt("ControlType", 0);
        BootInto("test/OpenSea");
        Run(1s);
        EXPECT_EQ(Find<AdjustAccelerometer>().IsEnabled(), sensor);
        // The prompt stops time by itself: the scale is 0 although the controller does not count
        // as paused.
        EXPECT_EQ(Time::Scale(), sensor ? 0 : 1);
        EXPECT_FALSE(Find<GameController>().IsPaused());

        // Nor does the in-flight options' calibration leave the options waiting for it.
        bool back = false;
        // Without a sensor there is nothing to calibrate, so the callback has to run within a
        // frame. With one it waits for the player's answer.
        Find<AdjustAccelerometer>().Show([&] { back = true; });
        RunFrames();
        EXPECT_EQ(back, !sensor);
    }
}

TEST_F(PlayFlightControls, TheJoystickFloatsUnderTheFinger) {
    options.width = 1920, options.height = 1080;
    Restart();
    TakeOff();
    VirtualJoystickRegion& joystick = Find<VirtualJoystickRegion>();
    // At rest the base is a square of 216 pixels centred on (320, 315).
    EXPECT_EQ(joystick.background->pixelInset, (Rect{320 - 108, 315 - 108, 216, 216}));
    EXPECT_NEAR(joystick.length, 189, 0.01);

    // The base cannot centre on a finger this near the corner. It stops at a height of 133, so the
    // finger is 33 below it, out of a full travel of 189.
    PressPointer({100, 100});
    EXPECT_NEAR(VirtualJoystickRegion::VJRnormals->y, -33 / 189., 0.001) << "the base keeps clear of the edge";
    // This point is level with the base at 133 and a full travel to its right, so it gives full
    // yaw.
    MovePointer({533, 133});
    RunFrames();
    EXPECT_NEAR(Stick().x, 1, 0.001);
    MovePointer({960 + 217, 133});
    EXPECT_EQ(*VirtualJoystickRegion::VJRnormals, Vec2()) << "dragged out of its region";
    ReleasePointer();

    // Both presses begin outside the region. Sliding in afterwards must not take hold of the
    // stick.
    for (const Vec2& outside : {Vec2(960, 500), Vec2(900, 945)}) {
        PressPointer(outside);
        MovePointer({500, 500});
        EXPECT_EQ(*VirtualJoystickRegion::VJRnormals, Vec2());
        ReleasePointer();
    }
    // A drag of 200 pixels exceeds the travel at both settings, so the stick reads 1 and no more.
    for (const float sensitivity : {9.f, 20.f}) {
        StateKeeper::Instance().sensitivity = sensitivity;
        Choose(MovementControl::TouchPad);
        PressPointer({400, 400});
        MovePointer({600, 400});
        EXPECT_NEAR(VirtualJoystickRegion::VJRnormals->x, 1, 0.001);
        ReleasePointer();
    }
}

TEST_F(PlayFlightControls, TiltSteersFromTheCalibratedAttitude) {
    TakeOff();
    // Builds the direction of gravity for a device tipped by so many degrees, with a sideways part
    // added.
    const auto held = [](float degrees, float sideways = 0) {
        return Euler(degrees, 0, 0) * -Axis::Up + Vec3(sideways, 0, 0);
    };
    GameInput& input = Find<GameInput>();
    // No tilt has been reported yet, so this calibration has no reading to keep and must not count
    // as done.
    input.CalibrateAccelerometer();
    EXPECT_FALSE(StateKeeper::Instance().calibAccelThisSession) << "nothing was saved";

    Choose(MovementControl::Accelerometer);
    Tilt(held(40, 0.2f));
    Run(0.5s);
    EXPECT_EQ(Stick(), Vec2()) << "not calibrated";
    input.CalibrateAccelerometer();
    EXPECT_TRUE(StateKeeper::Instance().calibAccelThisSession);

    // The scheme is chosen again so that the new calibration takes effect. Readings are doubled:
    // 0.2 sideways becomes 0.4, and the calibrated 40 degrees become 0.
    Choose(MovementControl::Accelerometer);
    RunFrames();
    EXPECT_NEAR(input.horizontal, 0.4, 0.001);
    EXPECT_NEAR(input.vertical, 0, 0.001);
    Tilt(held(50, -0.8f));
    // Ten degrees past the calibrated attitude aim at 2 x sin 10 degrees, about 0.35. The value
    // moves there gradually, a twelfth of the way at first. Sideways, -0.8 doubled would be -1.6
    // and is held to -1.
    EXPECT_NEAR(input.vertical, 2 * std::sin(10 * DegToRad) / 12, 0.001);
    Run(1.5s);
    EXPECT_NEAR(input.vertical, 2 * std::sin(10 * DegToRad), 0.002);
    EXPECT_EQ(input.horizontal, -1);
}

TEST_F(PlayFlightControls, TheButtonsOnTheScreenActWhileTheMouseIsDown) {
    TakeOff();
    // Resting the pointer on the button is not a press.
    MovePointer(PointOn("BoostButton"));
    EXPECT_FALSE(Mover().IsBoosting());
    PressPointer(PointOn("BoostButton"));
    Run(0.2s);
    EXPECT_EQ(Mover().boostState, MoverController::BoostStates::BOOSTING);
    EXPECT_FLOAT_EQ(Named("BoostButton").LocalScale().x, 1.1f);
    ReleasePointer();
    // Letting go starts a fade; the boost does not end at once.
    EXPECT_EQ(Mover().boostState, MoverController::BoostStates::FADING);
    Click("PreviousWeaponButton");
    EXPECT_EQ(Find<AirplaneCombat>().ammoId, 0);
    Click("PauseButton");
    EXPECT_TRUE(Find<GameController>().IsPaused());
}

TEST_F(PlayFlightControls, TheMapGivesWayToTheRadarHoweverLongItsKeyIsHeld) {
    TakeOff();
    // Also checks on each call that exactly one of the two cameras is running.
    const auto showsMap = [&] {
        const bool map = Find<MinimapCamera>().Cam()->IsRunning();
        EXPECT_NE(map, Find<RadarCamera>().targetCam->IsRunning());
        return map;
    };
    // The key stays down past the map's four seconds. The radar has to return while it is held,
    // and letting go must not bring the map back.
    Press("Map");
    EXPECT_TRUE(showsMap());
    Run(4.1s);
    EXPECT_FALSE(showsMap());
    Release("Map");
    EXPECT_FALSE(showsMap());

    ClickAt(Screen::Size() - 90.f);
    EXPECT_TRUE(showsMap());
    // The map is still up when the controls are switched off. Its timed return to the radar must
    // not happen then.
    Find<ScreenInput>().Deactivate();
    Run(4.1s);
    EXPECT_FALSE(Find<RadarCamera>().targetCam->IsRunning()) << "nothing comes back after the mission";
}

TEST_F(PlayFlightControls, OneViewShowsAtATimeAndOnlyTheCockpitHoldsTheCursor) {
    TakeOff();
    const FollowAirplane& rig = Find<FollowAirplane>();
    Press("Rear Camera");
    EXPECT_FALSE(LockTarget::Instance()->ShowsSights()) << "while looking back";
    Release("Rear Camera");
    EXPECT_TRUE(LockTarget::Instance()->ShowsSights());
    // The views start at 0, so five taps go once round and on to 2. The checks after the loop rely
    // on ending in the cockpit.
    for (const int view : {1, 2, 0, 1, 2}) {
        Tap("Camera");
        EXPECT_EQ(rig.cam1->IsRunning(), view == 0);
        EXPECT_EQ(rig.cam2->IsRunning(), view == 1);
        EXPECT_EQ(rig.arrowCam->IsRunning(), view != 1);
        EXPECT_EQ(Find<Camera>("PanelCamera").IsRunning(), view == 2);
        EXPECT_EQ(Input::IsCursorLocked(), view == 2);
        EXPECT_EQ(LockTarget::Instance()->ShowsSights(), view != 1) << "the sights aim forward";
    }

    Motion().SetTemporalyInvencibility(1);
    EXPECT_TRUE(rig.cockpitCam->IsRunning()) << "the view does not blink with the model";
    Tap("Pause");
    // The cursor is let go on a later frame, not within the tap itself.
    RunFrames();
    EXPECT_FALSE(Input::IsCursorLocked());

    Open("test/OpenSea");
    RunFrames(2);
    EXPECT_EQ(Find<FollowAirplane>().camIndx, FollowAirplane::InCockpit) << "the choice is remembered";
}

TEST_F(PlayFlightControls, OverlappingShakesEndWhereTheFirstBegan) {
    TakeOff();
    Camera& camera = *Find<FollowAirplane>().cam1;
    const Vec3 rest = camera.Owner().LocalPosition();
    // The second shake starts while the first still holds the camera off its place. Taking that
    // offset position for the resting one would leave the camera displaced for good.
    for (int shake = 0; shake < 2; ++shake) {
        Find<ShakeEffect>().CameraShake(camera, 0.5f, 1);
        Run(0.2s);
        EXPECT_NE(camera.Owner().LocalPosition(), rest);
    }
    Run(1s);
    EXPECT_EQ(camera.Owner().LocalPosition(), rest);
}

}  // namespace

}  // namespace talvoran
