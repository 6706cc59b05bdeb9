// Small parts of the shipped scenes that only show in play now and then: a supply crate lost through the sea, a clip
// that calls the scene by its events' names, what differs by store, the developer's sea and land swap.
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/ui/canvas/Text.h"
#include "game/flight/MoverController.h"
#include "game/missions/events/NamedEvents.h"
#include "game/missions/objectives/Pickups.h"
#include "support/Sortie.h"

namespace talvoran {

namespace {

class PlayLastParts : public Sortie {};

TEST_F(PlayLastParts, ADroppedCrateThatGoesThroughTheSeaIsSwitchedOffAndOneAtRestStaysOn) {
    TakeOffInto("missions/UnderTheRadar");
    List<Ref<Body>> crates = FindComponents<Body>(Include::Inactive);
    crates.RemoveIf([](const Ref<Body>& each) { return !each->Get<AmmoRecharge>(); });
    ASSERT_EQ(crates.Count(), 2);
    Object& lost = crates[0]->Owner();
    Object& kept = crates[1]->Owner();
    ASSERT_TRUE(RunUntil([&] { return lost.IsActive(); }, 70s));
    // Its keel slips through what is below, as a crate would that came down too fast to be held.
    lost.FindChild("Keel")->Get<Collider>()->SetEnabled(false);
    ASSERT_TRUE(RunUntil([&] { return kept.IsActive(); }, 4s));
    ASSERT_TRUE(RunUntil([&] { return !lost.IsActiveSelf(); }, 40s)) << "lost below the sea";
    EXPECT_LT(lost.Position().y, 0);
    EXPECT_GT(lost.Position().y, -5) << "switched off as it went under, not long after";

    ASSERT_TRUE(RunUntil([&] { return crates[1]->velocity == Vec3(); }, 40s));
    Run(2s);
    EXPECT_TRUE(kept.IsActiveSelf()) << "at rest on what is below, 40 m up, to be picked up";
}

TEST_F(PlayLastParts, TheOpeningShotOfATakeOffOrALandingEndsWhenItsClipSaysSo) {
    const struct {
        const char* scene;
        const char* clip;
        float length;
        const char* shown;  ///< once the player has the aircraft
    } cases[] = {{"TakeOffAirport1", "circle", 2, "Controls"},
                 {"TakeOffCarrier1", "circle", 2, "Controls"},
                 {"LandingAirport1", "sweep", 3, "Gauge"}};
    for (const auto& each : cases) {
        Restart();
        BootInto(each.scene);
        const Animator& shot = *Find<AnimEvents>().Get<Animator>();
        ASSERT_TRUE(RunUntil([&] { return shot.IsPlaying(each.clip); }, 3s)) << each.scene;
        const float begun = Time::Now();
        EXPECT_FALSE(Named(each.shown).IsActive());
        ASSERT_TRUE(RunUntil([&] { return Named(each.shown).IsActive(); }, 5s)) << each.scene;
        EXPECT_NEAR(Time::Now() - begun, each.length, 0.05f) << each.scene << ": as the clip ends, not before";
        EXPECT_FALSE(shot.IsPlaying()) << each.scene;
    }
}

TEST_F(PlayLastParts, OnlyTheDeveloperGetsTheButtonThatTakesTheLandAndSeaAwayAndBringsThemBack) {
    TakeOffInto("missions/CanyonRun");
    EXPECT_FALSE(Object::Find("Land and sea"));

    options.developer = true;
    for (const char* mission : {"CanyonRun", "UnderTheRadar"}) {
        Restart();
        TakeOffInto(std::string("missions/") + mission);
        // The developer's console has the log.
        EXPECT_NE(Find<Text>("Console/Log/Lines").text.find("device name: "), std::string::npos) << mission;
        const Object &land = Named("Land"), &sea = Named("Sea");
        const Text& label = Find<Text>("Land and sea/Swap/Label");
        Click("Land and sea/Swap");
        EXPECT_FALSE(land.IsActive()) << mission;
        EXPECT_FALSE(sea.IsActive()) << mission;
        EXPECT_EQ(label.text, "Current: Without land");
        Click("Land and sea/Swap");
        EXPECT_TRUE(land.IsActive()) << mission;
        EXPECT_TRUE(sea.IsActive()) << mission;
        EXPECT_EQ(label.text, "Current: Land");
    }
}

}  // namespace

}  // namespace talvoran
