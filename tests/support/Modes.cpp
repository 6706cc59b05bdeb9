/*
 * Plays the ring courses and the tutorial by reading the running game's state and leaving the
 * flying to a Pilot. The tutorial goes from the ring flight through boosting and fighting to the
 * weapon change, and each stage waits for the lesson's state name before it presses anything.
 */
#include "support/Modes.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "game/app/StateKeeper.h"
#include "game/flight/MoverController.h"
#include "game/missions/freeflight/WaypointFreeFlight.h"
#include "game/missions/tutorial/TutorialSteps.h"
#include "support/Pilot.h"

namespace talvoran {

namespace {

/// Rings stand in flying order.
Ref<WaypointFreeFlight> NextRing() {
    for (const Ref<WaypointFreeFlight>& ring : FindComponents<WaypointFreeFlight>())
        if (ring->colliders[0]->IsEnabled()) return ring;
    return {};
}

}  // namespace

bool FlyRings(Play& play, const std::function<bool()>& done, Play::Duration limit) {
    Pilot pilot(play);
    // With the usual margin the pilot would climb over rings that hang close to the ground.
    pilot.clearance = 0;
    return play.RunUntil(
        [&] {
            // RunUntil checks its condition before each frame, so the pilot gets the next ring as
            // soon as the last one switches off.
            if (const Ref<WaypointFreeFlight> ring = NextRing()) pilot.FlyTo(ring->Owner().Position());
            return done();
        },
        limit);
}

bool FlyTutorial(Play& play) {
    const Ref<Tutorial::WaitForActionEvents> steps = play.Find<Tutorial::WaitForActionEvents>();
    const auto reached = [&](const char* lesson) { return [=] { return steps->GetCurrentStateName() == lesson; }; };
    if (!FlyRings(play, reached("Boost"), 90s)) return false;
    play.Hold("Boost", 0.5s);
    // Made only after FlyRings has returned: a fixture has one frame hook, and the end of the
    // pilot in there clears it. Without orders this one hunts enemies.
    Pilot pilot(play);
    if (!play.RunUntil(reached("ChangeWeapon"), 240s)) return false;
    play.Run(0.2s);
    play.Click("NextWeaponButton");
    return play.RunUntil([] { return Scenes::ActiveName() == StateKeeper::TitleScreenName; }, 180s);
}

}  // namespace talvoran
