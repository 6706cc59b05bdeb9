#include "engine/audio/Audio.h"
#include "engine/render/Window.h"
#include "engine/system/Paths.h"
#include "support/Play.h"

namespace talvoran {

using PlayFlyPast = Play;
using RenderFlyPast = Play;

TEST_F(PlayFlyPast, RunsTheSameTwiceWithSoundAndAButton) {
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

}  // namespace talvoran
