#include "engine/render/Graphics.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/Trail.h"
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
    RandomStream untouched = Random::Stream();
    auto &blast = Find<ParticleSystem>("Blast"), &smoke = Find<ParticleSystem>("Smoke");
    Run(0.2s);
    EXPECT_FALSE(blast.IsPlaying());
    blast.Play();
    Run(0.9s);
    EXPECT_EQ(blast.ParticleCount(), 12);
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
    EXPECT_EQ(Find<ParticleSystem>().ParticleCount(), 150);
    EXPECT_NEAR(Find<Trail>().WorldBounds().Size().z, 155, 10);

    missile.Translate({4000, 0, 0});
    RunFrames(3);
    EXPECT_EQ(Find<ParticleSystem>().ParticleCount(), 155);
    EXPECT_LT(Find<Trail>().WorldBounds().Size().x, 2);

    Find<ParticleSystem>().Stop();
    RunFrames(10);
    EXPECT_EQ(Find<ParticleSystem>().ParticleCount(), 155);
}

}  // namespace
}  // namespace talvoran
