// The small parts of the menus as a player meets them: the chase rig of the title's fly-past.
#include "engine/math/Math.h"
#include "engine/scene/Scenes.h"
#include "support/Game.h"

namespace talvoran {

namespace {

using PlayMenuParts = Game;

TEST_F(PlayMenuParts, TheTitleCameraRigSticksToTheJetAndTurnsAfterItLate) {
    Boot();
    Object& rig = Named("Chase");
    const Object& flight = Named("Flight");
    Vec3 before = flight.Forward();
    for (int second = 0; second < 20; ++second) {
        Run(1s);
        EXPECT_LT(Distance(rig.Position(), flight.Position()), 0.01f) << second;
        const float lag = Angle(rig.Rotation(), flight.Rotation());
        EXPECT_GT(lag, 0.5f) << second;
        EXPECT_LT(lag, 10.0f) << second;
        // Still turning from where the jet flew a second ago to where it flies now.
        EXPECT_LT(Angle(rig.Forward(), before), Angle(flight.Forward(), before)) << second;
        before = flight.Forward();
    }
    EXPECT_LT(Distance(Named("Camera").Position(), Named("Chase/Mount").Position()), 0.5f);
}

TEST_F(PlayMenuParts, WithoutTheJetTheTitleRigGivesUpForTheGameOverScreen) {
    Boot();
    ExpectError("Chamando troca para gameover em Die() de CameraFollow. Investigar");
    Named("Flight").Destroy();
    Run(1s);
    EXPECT_EQ(Scenes::ActiveName(), "TitleScreen");
    Run(1s);
    EXPECT_EQ(Scenes::ActiveName(), "GameOver");
}

}  // namespace

}  // namespace talvoran
