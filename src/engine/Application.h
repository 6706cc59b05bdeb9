#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/render/Window.h"

namespace talvoran {

/// Runs the engine in a window, with sound, until the player or the game quits.
class Application {
public:
    /// A `maxFps` of 0 sets no limit and turns vertical sync off. Throws when there is no display.
    Application(const Engine::Options& options, bool fullscreen, int maxFps);

    void Run(const std::string& firstScene);

private:
    /// False when it is time to quit.
    bool TakeWindowEvents();
    void FollowWindowSize();

    Engine engine;
    Window window;
    int maxFps;
};

}  // namespace talvoran
