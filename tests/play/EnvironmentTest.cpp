/*
 * Flies missions and the title screen and checks that the surroundings suit the jet and the
 * device: the sea and its ripples, the sky, cloud banks that shorten the view, and the detail
 * drawn at lower quality or on old chips. Two helpers turn the sea's texture mapping into
 * positions that can be compared before and after a flight. Tests that vary the quality or the
 * chip restart the game, set the value and then boot into a mission, in that order.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/landscape/Clouds.h"
#include "engine/render/landscape/Terrain.h"
#include "engine/render/landscape/Water.h"
#include "engine/system/Device.h"
#include "game/flight/MoverController.h"
#include "support/Game.h"

namespace talvoran {
namespace {

using PlayEnvironment = Game;

/// Where a point of the world lies on the ripple picture of the sea, in pictures, within one picture.
Vec2 RippleAt(Water& sea, Vec3 point) {
    const Material::Slot& ripples = sea.SharedMaterial()->Map("_BumpMap");
    const Pose plane = sea.Owner().WorldPose();
    // The plane is twice its scale wide, so `across` runs from -0.5 to 0.5 over it. The point
    // below the centre gives 0 and so lands at half the tiling plus the offset, before fract
    // brings it into one picture.
    const Vec2 across = (Vec2(point.x, point.z) - Vec2(plane.position.x, plane.position.z)) / (2 * plane.scale.x);
    return glm::fract((Vec2(0.5f) - across) * ripples.scale + ripples.offset);
}

float Apart(Vec2 a, Vec2 b) {
    // The picture repeats, so distances wrap round its edge: 0.98 and 0.01 are 0.03 apart, not
    // 0.97.
    const Vec2 d = glm::abs(a - b);
    return std::max(std::min(d.x, 1 - d.x), std::min(d.y, 1 - d.y));
}

TEST_F(PlayEnvironment, TheSeaKeepsUnderTheJetAndItsRipplesStillOnTheWorld) {
    BootInto("missions/FirstStrike");
    Run(2s);
    Water& sea = Find<Water>("Sea");
    const Object& jet = *Object::FindWithTag("Player");
    // A fixed point of the world at sea level. It stays put while the jet and the sea move on, so
    // its place on the ripples should hardly change.
    Vec3 mark = jet.Position() + jet.Forward() * 300.0f;
    mark.y = 0;
    const Vec2 before = RippleAt(sea, mark);
    const float widthLow = sea.Owner().WorldPose().scale.x;
    Run(1s);
    EXPECT_NEAR(sea.Owner().Position().x, jet.Position().x, 10);
    EXPECT_NEAR(sea.Owner().Position().z, jet.Position().z, 10);
    EXPECT_EQ(sea.Owner().Position().y, 0);
    EXPECT_GT(Find<MoverController>().throttle, 100);
    // The jet has flown some 170 m, a good part of a ripple; the ripples have gone back with it.
    EXPECT_LT(Apart(before, RippleAt(sea, mark)), 0.03f);

    const float shine = sea.SharedMaterial()->GetFloat("_Shininess");
    EXPECT_TRUE(shine >= 0.3f && shine <= 1) << shine;
    EXPECT_EQ(Vec3(sea.SharedMaterial()->GetVector("_LightDir")), Light::Sun()->Owner().Forward());

    // Higher up the disc is wider, with as many ripples to the metre.
    Steer({0, -1});
    Run(2s);
    Steer({0, 0});
    Run(1s);
    const Pose high = sea.Owner().WorldPose();
    EXPECT_GT(high.scale.x, widthLow + 100);
    // With this ratio a plane of twice its scale in width carries one ripple to 420 m at whatever
    // size it has.
    EXPECT_NEAR(sea.SharedMaterial()->Map("_BumpMap").scale.x / high.scale.x, 2 / 420.0f, 1e-5f);
}

TEST_F(PlayEnvironment, TheTitleSkyAndSeaGoWithTheFlight) {
    Boot();
    Run(3s);
    const Ref<Camera> view = Camera::Main();
    ASSERT_TRUE(view);
    Run(1s);
    EXPECT_LT(Distance(Named("Sky").Position(), view->Owner().Position()), 5);
    EXPECT_LT(Distance(Named("Camera").Position(), Named("Chase/Mount").Position()), 0.01f);
    const Vec3 sea = Named("Sea").Position(), flight = Named("Flight").Position();
    // It moves in physics steps, the flight in frames.
    EXPECT_LT(Distance(Vec2(sea.x, sea.z), Vec2(flight.x, flight.z)), 40);
}

TEST_F(PlayEnvironment, TheWhiteoutsCloudBanksCutTheChaseViewToAHundredMetresUntilTheJetIsThrough) {
    BootInto("missions/Whiteout");
    Run(1s);
    const Camera& chase = Find<Camera>("ChaseCamera");
    EXPECT_EQ(chase.farClip, 150000);
    const Object& bank = Named("Cloud banks").Child(0);
    // Set the jet 400 m short of the bank, heading through it.
    for (Object* aircraft : {&Named("PlayerBody"), &Named("Player")}) {
        // From the bank's centre, 700 m less its half depth of 300 leaves the 400. The body and
        // the player are separate objects and are moved and turned alike.
        aircraft->SetPosition(bank.Position() + bank.Forward() * 700.0f);
        aircraft->LookAt(bank.Position());
    }
    const auto inside = [&] {
        // In the bank's own axes the test is a plain box of 1300 by 300 by 600, however the bank
        // is turned.
        const Vec3 at = bank.WorldPose().Undo(Named("Player").Position());
        return std::abs(at.x) < 650 && std::abs(at.y) < 150 && std::abs(at.z) < 300;
    };
    ASSERT_TRUE(RunUntil(inside, 10s));
    RunFrames(2);
    EXPECT_EQ(chase.farClip, 100);
    // A freshly made Camera supplies the default to compare with.
    EXPECT_EQ(Find<Camera>("ArrowCamera").farClip, Camera().farClip) << "only the views in the list";
    ASSERT_TRUE(RunUntil([&] { return !inside(); }, 10s));
    RunFrames(2);
    EXPECT_EQ(chase.farClip, 150000);
}

TEST_F(PlayEnvironment, LowerQualityDrawsFewerClouds) {
    for (const auto& [quality, drawn] :
         {std::pair{Quality::Low, 0.4f}, {Quality::Medium, 0.75f}, {Quality::High, 1.0f}}) {
        Restart();
        WriteDataFile("prefs.json", fmt::format(R"({{"Quality": {}}})", static_cast<int>(quality)));
        BootInto("missions/FirstStrike");
        EXPECT_FLOAT_EQ(Find<Clouds>("Sky").drawn, drawn);
    }
}

TEST_F(PlayEnvironment, AtLowABankOfCloudDrawsOnePuffAndStillCutsTheView) {
    for (const Quality quality : {Quality::Low, Quality::Medium}) {
        Restart();
        WriteDataFile("prefs.json", fmt::format(R"({{"Quality": {}}})", static_cast<int>(quality)));
        BootInto("missions/Whiteout");
        const Object& bank = Named("Cloud banks").Child(0);
        EXPECT_EQ(bank.FindChild("West")->IsActive(), quality != Quality::Low);
        EXPECT_EQ(bank.FindChild("East")->IsActive(), quality != Quality::Low);
        EXPECT_TRUE(bank.FindChild("Middle")->IsActive());
        // The collider must stay on even where the outer puffs are hidden, since the view is still
        // to be cut inside the bank.
        EXPECT_TRUE(bank.Get<Collider>()->IsEnabled());
    }
}

TEST_F(PlayEnvironment, TheOldestChipsGetCoarserLandAndAPlainSea) {
    struct Case {
        const char* chip;
        bool coarse, occluding;
    };
    // Coarse land and occlusion culling are separate traits: each of the last two chips differs
    // from the first in a different way.
    for (const auto& [chip, coarse, occluding] :
         {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", false, true}, Case{"Mali-450 MP", true, false},
          Case{"PowerVR SGX 540", true, true}}) {
        SCOPED_TRACE(chip);
        Restart();
        // Named between the restart and the boot, so that the mission loads with the chip already
        // known.
        Device::SetGraphics(chip);
        BootInto("missions/FirstStrike");
        RunFrames(2);
        EXPECT_EQ(Find<Terrain>("Land").skippedLevels, coarse ? 2 : 0);
        EXPECT_EQ(Camera::Main()->occlusionCulling, occluding);
        Material& sea = *Find<Water>("Sea").SharedMaterial();
        EXPECT_EQ(sea.Map("_BumpMap").texture == nullptr, coarse);
        Run(1s);
        // Drawn all the same.
        EXPECT_TRUE(Find<Water>("Sea").IsEnabled());
    }
    Device::SetGraphics("");
}

}  // namespace
}  // namespace talvoran
