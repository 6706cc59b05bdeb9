// The title's fly-past as a player watches it: its chase rig, its views and the cloud bank on its circuit.
#include <algorithm>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Window.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Paths.h"
#include "game/missions/splines/BezierSpline.h"
#include "support/Game.h"

namespace talvoran {

using PlayFlyPast = Game;
using RenderFlyPast = Play;

TEST_F(PlayFlyPast, RunsTheSameTwiceWithSoundAndAButton) {
    // Each pass restarts the game and runs the same 20 s, and the poses must match exactly,
    // without a tolerance. The distance check then rules out a jet that matches itself by not
    // flying.
    Pose poses[2];
    for (Pose& pose : poses) {
        Restart();
        Open("test/FlyPast");
        Run(20s);
        pose = Named("Jet").WorldPose();
    }
    EXPECT_TRUE(poses[0].position == poses[1].position && poses[0].rotation == poses[1].rotation);
    EXPECT_GT(Distance(poses[0].position, Vec3(1900, 420, -1000)), 2000);
    EXPECT_EQ(Audio::Playing().Count(), 1);
    Click("Wave");
    EXPECT_TRUE(Shows("The pilot waves back"));
}

TEST_F(RenderFlyPast, CanBeDrawnToAPicture) {
    Open("test/FlyPast");
    Run(2s);
    Screenshot(Paths::InDataFolder("frame.png"));
    // A blank frame packs into a few kilobytes.
    EXPECT_GT(ReadDataFile("frame.png").size(), 100'000u);
}

TEST_F(PlayFlyPast, TheTitleCameraRigSticksToTheJetAndTurnsAfterItLate) {
    Boot();
    Object& rig = Named("Chase");
    const Object& flight = Named("Flight");
    Vec3 before = flight.Forward();
    for (int second = 0; second < 20; ++second) {
        Run(1s);
        EXPECT_LT(Distance(rig.Position(), flight.Position()), 0.01f) << second;
        // The rig shares the jet's position but not its rotation: it must trail by more than half
        // a degree and less than ten at every second of the flight.
        const float lag = Angle(rig.Rotation(), flight.Rotation());
        EXPECT_GT(lag, 0.5f) << second;
        EXPECT_LT(lag, 10.0f) << second;
        // Still turning from where the jet flew a second ago to where it flies now.
        EXPECT_LT(Angle(rig.Forward(), before), Angle(flight.Forward(), before)) << second;
        before = flight.Forward();
    }
    EXPECT_LT(Distance(Named("Camera").Position(), Named("Chase/Mount").Position()), 0.5f);
}

TEST_F(PlayFlyPast, WithoutTheJetTheTitleRigGivesUpForTheGameOverScreen) {
    Boot();
    // The error is announced before the jet is destroyed, as it is logged during the run that
    // follows.
    ExpectError("Chamando troca para gameover em Die() de CameraFollow. Investigar");
    Named("Flight").Destroy();
    // The change of scene comes between one and two seconds after the loss, so both sides of it
    // are checked.
    Run(1s);
    EXPECT_EQ(Scenes::ActiveName(), "TitleScreen");
    Run(1s);
    EXPECT_EQ(Scenes::ActiveName(), "GameOver");
}

TEST_F(PlayFlyPast, TheTitleKeysGoThroughTheViewsOfTheFlyPastAndTheEarGoesWithThem) {
    Boot();
    Run(1s);
    const Object& ear = Named("CameraPrincipal");
    // A view counts as shown when it is active, is the main camera, has the ear at its place and
    // is the one active view of the four.
    const auto viewing = [&](const char* view) {
        Object& seen = Named(view);
        EXPECT_TRUE(seen.IsActive()) << view;
        EXPECT_EQ(&Camera::Main()->Owner(), &seen) << view;
        EXPECT_LT(Distance(ear.Position(), seen.Position()), 0.01f) << view;
        int active = 0;
        for (const char* other : {"Camera", "Chase/Behind", "Chase/Beside", "FlyBy"}) active += Named(other).IsActive();
        EXPECT_EQ(active, 1) << view;
    };
    viewing("Camera");
    Tap(Key::C);
    RunFrames();
    viewing("Chase/Behind");
    Run(1s);
    EXPECT_LT(Distance(ear.Position(), Named("Chase/Behind").Position()), 0.01f) << "it rides along";
    // Two taps go past the view beside the jet without looking at it. One more, further down,
    // wraps round to the first view.
    Tap(Key::C);
    Tap(Key::C);
    RunFrames();
    viewing("FlyBy");
    // It stands 300 m off where the jet was, and turns after it as it goes by.
    const Vec3 stand = Named("FlyBy").Position();
    EXPECT_NEAR(Distance(stand, Named("Flight").Position()), 300, 5);
    Run(1s);
    // This view keeps its place exactly while the jet flies on, so its direction alone may change.
    EXPECT_EQ(Named("FlyBy").Position(), stand);
    EXPECT_LT(Angle(Named("FlyBy").Forward(), Named("Flight").Position() - stand), 5.0f);
    Tap(Key::C);
    RunFrames();
    viewing("Camera");
    Tap(Key::V);
    RunFrames();
    viewing("Chase/Behind");
}

TEST_F(PlayFlyPast, InTheTitlesCloudBankTheViewsSeeAHundredMetresAndOpenAgainAfterIt) {
    Boot();
    const char* views[] = {"Camera", "Chase/Behind", "Chase/Beside", "FlyBy"};
    // True when all four cameras share this far clip, including those that are switched off.
    const auto seeing = [&](float metres) {
        for (const char* view : views)
            if (Find<Camera>(view).farClip != metres) return false;
        return true;
    };
    const Bounds bank = Find<Collider>("Cloud bank").WorldBounds();
    // The distance is 0 while the jet is inside the bank's bounds, which is what the loops below
    // wait for.
    const auto away = [&] { return bank.DistanceTo(Named("Flight").Position()); };
    EXPECT_TRUE(seeing(150000));
    int seconds = 0;
    // The jet is looked at once a second, for 90 seconds at most, so a circuit that misses the
    // bank fails instead of running on.
    for (; away() > 0 && seconds < 90; ++seconds) {
        Run(1s);
        // Within 10 m of the bank either range is accepted, since the change may fall on either
        // side of the edge.
        EXPECT_TRUE(away() < 10 || seeing(150000)) << seconds;
    }
    ASSERT_EQ(away(), 0) << "the circuit goes through the bank";
    EXPECT_TRUE(seeing(100));
    Run(2s);
    EXPECT_EQ(away(), 0) << "for a while";
    EXPECT_TRUE(seeing(100));
    while (away() < 20 && seconds < 120) Run(0.5s), ++seconds;
    EXPECT_TRUE(seeing(150000)) << "out of it";
}

}  // namespace talvoran
