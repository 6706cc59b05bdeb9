/*
 * Checks the conventions of rotations, number conversions and random ranges, then how poses behave
 * under parents and between fixed steps. Rotations are compared within a tolerance, except where
 * an exact reading is itself the point.
 */
#include <limits>

#include "engine/math/Random.h"
#include "support/Play.h"
#include "support/Probe.h"

namespace talvoran {

using Poses = Play;

TEST(Rotation, EulerAnglesTurnAndReadBackAsTheGameExpects) {
    EXPECT_LT(Distance(Euler(90, 0, 0) * Axis::Forward, -Axis::Up), 1e-5f);
    EXPECT_LT(Distance(Euler(0, 90, 0) * Axis::Forward, Axis::Right), 1e-5f);
    // Fixes the order of turns as roll, pitch, yaw: Right rolls to Up, pitches to Forward and yaws
    // back to Right. The reverse order would end at -Right.
    EXPECT_LT(Distance(Euler(90, 90, 90) * Axis::Right, Axis::Right), 1e-5f);
    EXPECT_EQ(EulerAngles(Euler(0, 0, 180)), Vec3(0, 0, 180));
    EXPECT_EQ(Vec2(EulerAngles(Euler(0, 0, -37))), Vec2());
    // Angles read back from 0 up to 360. At a pitch of 90 yaw and roll turn about the same axis,
    // so 50 and 20 merge into a yaw of 30.
    const std::pair<Vec3, Vec3> cases[] = {
        {{-30, -10, 400}, {330, 350, 40}}, {{120, 0, 0}, {60, 180, 180}}, {{90, 50, 20}, {90, 30, 0}}};
    for (const auto& [given, read] : cases) EXPECT_LT(Distance(EulerAngles(Euler(given)), read), 0.01f) << given.x;
}

TEST(Numbers, ConversionsAreDefinedAndRandomRangesKeepTheirEnds) {
    EXPECT_EQ(ToInt(-1.9), -1);
    EXPECT_EQ(ToInt(std::nan("")), 0);
    EXPECT_EQ(ToInt(1e30), std::numeric_limits<int>::max());
    // Halves go to the even neighbour: 172.5 falls and 187.5 rises.
    EXPECT_EQ(RoundToInt(172.5) + RoundToInt(187.5), 172 + 188);
    RandomStream random(7);
    List<int> seen(4, 0);
    // The upper end is excluded, so 1 and 2 must share the 100 draws.
    for (int i = 0; i < 100; ++i) ++seen[random.Range(1, 3)];
    EXPECT_TRUE(seen[1] > 0 && seen[2] > 0 && seen[1] + seen[2] == 100);
    EXPECT_EQ(random.Range(5, 5), 5);
}

TEST_F(Poses, ReparentingKeepsTheWorldPoseAndLookingNowhereDoesNothing) {
    OpenYaml(
        "[{name: Parent, position: [5, 0, 0], rotation: [0, 90, 0], scale: 2}, {name: A, position: [1, 2, 3], "
        "rotation: [10, 20, 30]}]");
    Object& a = Named("A");
    a.SetParent(Named("Parent"));
    a.LookAt(a.Position());
    EXPECT_LT(Distance(a.Position(), Vec3(1, 2, 3)) + Angle(a.Rotation(), Euler(10, 20, 30)), 1e-3f);
    EXPECT_EQ(a.WorldPose().scale, Vec3(1));
    Named("Parent").Translate(Axis::Up, Space::World);
    EXPECT_NEAR(a.Position().y, 3, 1e-4);
}

Routine FlyInSteps(Object& object) {
    while (true) {
        co_await NextStep();
        object.Translate(Axis::Forward * (100 * Time::Delta()));
    }
}

TEST_F(Poses, WhatStepsMoveIsDrawnEvenlyAtAnyFrameRate) {
    for (const double rate : {30, 60, 144}) {
        frameTime = 1 / rate;
        OpenYaml("[{name: A, components: {Probe: }, children: [{name: Marker}]}]");
        Find<Probe>().StartRoutine(FlyInSteps(Named("A")));
        Run(0.1s);
        // Steps come more rarely than frames at 144 per second, yet each frame must move the drawn
        // pose by 100 / 144, about 0.69. Marker never moves itself, so its parent's smoothing must
        // reach it.
        for (int i = 0; i < 20; ++i) {
            const float before = Named("Marker").DrawnPose().position.z;
            RunFrames();
            EXPECT_NEAR(Named("Marker").DrawnPose().position.z - before, 100 / rate, 1e-3) << rate;
        }
    }
}

}  // namespace talvoran
