#include "support/Game.h"

#include "engine/scene/Scenes.h"
#include "game/app/StateKeeper.h"
#include "game/menus/title/FirstCheck.h"

namespace talvoran {

void Boot(Play& play) { BootInto(play, StateKeeper::TitleScreenName); }

void BootInto(Play& play, const std::string& scene) {
    *FirstCheck::requestedScene = scene;
    play.Open("Boot");
    if (!play.RunUntil([&] { return Scenes::ActiveName() == scene; }, 10s))
        throw std::runtime_error("the start-up never reached " + scene);
}

}  // namespace talvoran
