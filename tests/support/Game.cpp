/*
 * Takes the game from its start-up to a scene that is ready for a test: the boot, the hold and the
 * clock are waited for in that order, and a wait of more than 10 s throws.
 */
#include "support/Game.h"

#include "engine/scene/Scenes.h"
#include "engine/system/Time.h"
#include "game/app/StateKeeper.h"
#include "game/menus/title/FirstCheck.h"
#include "game/presentation/effects/HideSlowdownAfterLoading.h"

namespace talvoran {

void Boot(Play& play) { BootInto(play, StateKeeper::TitleScreenName); }

void BootInto(Play& play, const std::string& scene) {
    *FirstCheck::requestedScene = scene;
    // The scene has to be requested before Boot opens, because the start-up that runs there reads
    // the request.
    play.Open("Boot");
    if (!play.RunUntil([&] { return Scenes::ActiveName() == scene; }, 10s))
        throw std::runtime_error("the start-up never reached " + scene);
    WaitOutTheHold(play);
}

void WaitUntilFlying(Play& play) {
    WaitOutTheHold(play);
    // Exactly 1, so a clock that is still speeding up does not count as flying.
    if (!play.RunUntil([] { return Time::Scale() == 1; }, 10s)) throw std::runtime_error("time stands still");
}

void TakeOffInto(Play& play, const std::string& scene) {
    BootInto(play, scene);
    play.RunFrames(3);  // in which the flight rig finds the aircraft and lays out the controls
    WaitUntilFlying(play);
}

void WaitOutTheHold(Play& play) {
    if (!play.RunUntil([] { return !HideSlowdownAfterLoading::Holds(); }, 10s))
        throw std::runtime_error("the scene stays held");
}

}  // namespace talvoran
