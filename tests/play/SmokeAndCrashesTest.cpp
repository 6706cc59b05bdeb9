#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/Trail.h"
#include "engine/render/landscape/Terrain.h"
#include "game/app/StateKeeper.h"
#include "game/flight/AirplaneMotion.h"
#include "support/Game.h"

namespace talvoran {
namespace {

class PlaySmokeAndCrashes : public Game {
protected:
    /// Dives into whatever lies below the start, as a player who pushes the nose down and lets go of the stick.
    void DiveIn(const std::string& scene) {
        StateKeeper::SetUseAvoidGroundCollision(false);
        BootInto(scene);
        WaitOutTheHold(*this);
        Steer({0, 1});
        const Object& jet = AirplaneMotion::Instance()->Owner();
        ASSERT_TRUE(RunUntil([&] { return jet.Forward().y < -0.6f; }, 10s));
        Steer({0, 0});
        ASSERT_TRUE(RunUntil([] { return AirplaneMotion::Instance()->life <= 0; }, 20s));
        crash = jet.Position();
        Run(0.5s);
    }

    Vec3 crash;
};

TEST_F(PlaySmokeAndCrashes, OnLandTheWreckBurnsAndSmokesAWhileWhereTheAircraftCameDown) {
    DiveIn("missions/DustTrail");
    const Ref<Object> wreck = Object::Find("Wreck");
    ASSERT_TRUE(wreck);
    EXPECT_FALSE(Object::Find("Splash"));
    EXPECT_LT(Distance(wreck->Position(), crash), 40);
    EXPECT_NEAR(wreck->Position().y, Terrain::Active()->HeightAt(wreck->Position()), 1) << "it lies on the ground";

    Run(12s);
    ASSERT_TRUE(Object::Find("Wreck")) << "it stays a while";
    EXPECT_GT(Named("Wreck/Flames").Get<ParticleSystem>()->ParticleCount(), 0);
    EXPECT_GT(Named("Wreck/Smoke").Get<ParticleSystem>()->ParticleCount(), 0);
    Run(20s);
    EXPECT_FALSE(Object::Find("Wreck")) << "and then leaves the scene";
}

TEST_F(PlaySmokeAndCrashes, OnWaterTheCrashThrowsSprayAndLeavesFoam) {
    DiveIn("missions/Moonlighting");
    const Ref<Object> splash = Object::Find("Splash");
    ASSERT_TRUE(splash);
    EXPECT_FALSE(Object::Find("Wreck")) << "nothing burns on the water";
    EXPECT_NEAR(splash->Position().y, 0, 1) << "it stands on the sea";
    EXPECT_GT(Named("Splash/Spray").Get<ParticleSystem>()->ParticleCount(), 20);
    Run(5s);
    EXPECT_GT(Named("Splash/Foam").Get<ParticleSystem>()->ParticleCount(), 0) << "the foam outlasts the spray";
}

TEST_F(PlaySmokeAndCrashes, AMissileTrailFadesWhereItPassesTheCamera) {
    BootInto("missions/FirstStrike");
    Tap("Missile");
    Run(0.5s);
    const List<Ref<Trail>> trails = FindComponents<Trail>();
    const auto laid = std::ranges::find_if(trails, [](const Ref<Trail>& each) { return each->IsVisible(); });
    ASSERT_NE(laid, trails.end());
    const Trail& trail = **laid;
    const Vec3 passed = trail.Owner().Position();
    Run(1s);
    const Vec3 ahead = trail.Owner().Position();
    const Camera& camera = *Object::FindWithTag("MainCamera")->Get<Camera>();

    // Where the trail has passed, and from well off to its side.
    const auto alphas = [&](Vec3 eye) {
        DrawList list;
        list.view = camera.ViewFrom({eye, LookRotation(ahead - eye)});
        const_cast<Trail&>(trail).Draw(list);
        std::vector<std::pair<float, int>> seen;
        for (const QuadVertex& corner : list.Corners())
            seen.emplace_back(Distance(corner.position + eye, passed), corner.color[3]);
        return seen;
    };
    const auto inside = alphas(passed + Axis::Right * 0.5f);
    ASSERT_FALSE(inside.empty());
    for (const auto& [distance, alpha] : inside)
        if (distance < 8) {
            EXPECT_EQ(alpha, 0) << "a corner " << distance << " m from the camera";
        }
    const auto beside = alphas(passed + Axis::Right * 300.0f);
    EXPECT_TRUE(std::ranges::any_of(beside, [](const auto& each) { return each.first < 8 && each.second > 60; }));
}

}  // namespace
}  // namespace talvoran
