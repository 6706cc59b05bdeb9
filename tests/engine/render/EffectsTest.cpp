/*
 * Plays small scenes written as YAML and checks how particle systems and trails behave over time,
 * and how little of a picture their quads need to read. The first two tests step a scene and count
 * particles, so their expected numbers follow from the rates, times and distances set in it. The
 * third works on bitmaps alone, finding the part of a picture that shows, and the last checks that
 * drawn quads keep to such a part without changing the frame.
 */
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/TextureStorage.h"
#include "engine/render/Window.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/Trail.h"
#include "support/Frames.h"
#include "support/Play.h"

namespace talvoran {
namespace {

using PlayEffects = Play;

TEST_F(PlayEffects, ABurstPlaysWithItsChildrenAndLeavesTheGamesDiceAlone) {
    OpenYaml(R"(
- name: Blast
  components: {ParticleSystem: {loop: false, playOnEnable: false, duration: 0.5, bursts: [{count: 12}], speed: [1, 9]}}
  children:
    - {name: Smoke, components: {ParticleSystem: {loop: false, playOnEnable: false, duration: 0.5, rate: 41, lifetime: 2}}}
)");
    // A copy taken before anything plays. It matches the shared stream's next number at the end
    // only if neither effect drew from that stream.
    RandomStream untouched = Random::Stream();
    auto &blast = Find<ParticleSystem>("Blast"), &smoke = Find<ParticleSystem>("Smoke");
    Run(0.2s);
    EXPECT_FALSE(blast.IsPlaying());
    blast.Play();
    Run(0.9s);
    EXPECT_EQ(blast.ParticleCount(), 12);
    // Smoke is started through its parent alone. 41 a second for 0.5 s comes to 20.5, so 20 whole
    // particles, and a lifetime of 2 keeps them all alive here.
    EXPECT_EQ(smoke.ParticleCount(), 20);
    Run(0.2s);
    EXPECT_FALSE(blast.IsPlaying());
    EXPECT_TRUE(smoke.IsPlaying());
    blast.Clear();
    EXPECT_FALSE(smoke.IsPlaying());
    EXPECT_EQ(Random::Stream().Next(), untouched.Next());

    // At Low a burst makes half its particles, and a steady flow as many as ever.
    Graphics::settings->quality = Quality::Low;
    blast.Play();
    Run(0.9s);
    EXPECT_EQ(blast.ParticleCount(), 6);
    EXPECT_EQ(smoke.ParticleCount(), 20);
}

TEST_F(PlayEffects, WakesFollowFlightButNotAJump) {
    OpenYaml(
        "- {name: Missile, components: {ParticleSystem: {rateOverDistance: 0.5, lifetime: 5}, Trail: {time: 0.5}}}");
    Object& missile = Named("Missile");
    RunFrames();
    beforeEachFrame = [&] { missile.Translate({0, 0, 5}); };
    RunFrames(60);
    // 60 frames of 5 units make 300 units, at one particle every 2 units.
    EXPECT_EQ(Find<ParticleSystem>().ParticleCount(), 150);
    EXPECT_NEAR(Find<Trail>().WorldBounds().Size().z, 155, 10);

    // The jump falls into the first of the three frames, whose whole move is left out. The other
    // two cover 10 units and add 5 particles, where a counted jump would add 2000.
    missile.Translate({4000, 0, 0});
    RunFrames(3);
    EXPECT_EQ(Find<ParticleSystem>().ParticleCount(), 155);
    EXPECT_LT(Find<Trail>().WorldBounds().Size().x, 2);

    Find<ParticleSystem>().Stop();
    // The missile still flies 50 units here, which would add 25 particles if distance counted
    // after Stop.
    RunFrames(10);
    EXPECT_EQ(Find<ParticleSystem>().ParticleCount(), 155);
}

TEST_F(PlayEffects, ThePartOfAPictureThatShowsHoldsWhatEveryLevelReadAtUpToFourPixelsToOneShows) {
    // One pixel of a clear picture of 64 x 64 reaches further in each smaller level, and smoothing reads a pixel and a
    // half round each; the levels of 8 x 8 and less are read only from further away.
    Bitmap spot{64, 64, std::vector<std::uint8_t>(64 * 64 * 4)};
    spot.rgba[(20 * 64 + 40) * 4 + 3] = 255;
    // At 16 x 16 the pixel at 40, 20 falls in column 10, row 5. Half a pixel more on each side
    // gives 9.5 to 11.5 across and 4.5 to 6.5 down.
    EXPECT_EQ(ShownPartOf(Levels(spot, true)), (Rect{9.5f / 16, 4.5f / 16, 2.0f / 16, 2.0f / 16}));
    spot.rgba[3] = 255;
    EXPECT_EQ(ShownPartOf(Levels(spot, true)), (Rect{0, 0, 11.5f / 16, 6.5f / 16})) << "cut at the picture's edges";
    spot.rgba.assign(spot.rgba.size(), 255);
    EXPECT_EQ(ShownPartOf(Levels(spot, true)), (Rect{0, 0, 1, 1}));
}

TEST_F(PlayEffects, PuffsLargeOnTheScreenAreDrawnNoFurtherThanTheirPictureShowsAndLookTheSame) {
    OpenYaml(R"(
- {name: Eye, components: {Camera: {background: "#204060"}}}
- name: Smoke
  position: [0, 0, 30]
  components:
    ParticleSystem:
      loop: false
      bursts: [{count: 40}]
      radius: 6
      lifetime: 100
      size: [8, 16]
      spin: [-40, 40]
      material: {texture: art/effects/smoke.png}
)");
    const auto draw = [&] { return OffScreenWindow().CaptureFrame(); };
    Run(0.1s);
    draw();
    const Texture& picture = *Find<ParticleSystem>().SharedMaterial()->main.texture;
    // Copied, since the storage's own value is overwritten further down.
    const Rect shown = picture.GetStorage().shownPart;
    ASSERT_LT(shown.width * shown.height, 0.9f) << "known once the picture is on the device";

    // Each quad reads only the part that shows, laid where that part lay on the whole quad.
    const Camera& eye = Find<Camera>();
    DrawList list;
    list.view = eye.ViewFrom(eye.Owner().DrawnPose());
    Find<ParticleSystem>().Draw(list);
    ASSERT_EQ(list.Corners().size(), 40 * 4);
    for (const QuadVertex& corner : list.Corners()) {
        EXPECT_GE(corner.uv.x, shown.x - 1e-6f);
        EXPECT_LE(corner.uv.x, shown.x + shown.width + 1e-6f);
        EXPECT_GE(corner.uv.y, shown.y - 1e-6f);
        EXPECT_LE(corner.uv.y, shown.y + shown.height + 1e-6f);
    }

    const Bitmap trimmed = draw();
    // Widening the part to the whole picture makes the next capture use full quads. Nothing runs
    // between the two captures, so the particles stand still.
    picture.GetStorage().shownPart = {0, 0, 1, 1};
    const Bitmap whole = draw();
    EXPECT_TRUE(WithinOneStep(whole, trimmed));
    EXPECT_GT(std::ranges::count_if(whole.rgba, [](std::uint8_t value) { return value > 200; }), 1000)
        << "the smoke shows";
}

}  // namespace
}  // namespace talvoran
