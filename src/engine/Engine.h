#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Event.h"

namespace talvoran {

/// One run of the game, with or without a window. Its end destroys every object and every `PerRun` value.
class Engine {
public:
    struct Options {
        std::string dataFolder;
        std::uint64_t seed = 0;
        int width = 1280;
        int height = 720;
        bool developer = false;  ///< lets the debug keys reach the game
    };

    explicit Engine(const Options& options);
    Engine(const Engine&) = delete;
    ~Engine();

    /// Opens the log, and runs the process hooks around the loading of the first scene.
    void Begin(const std::string& firstScene);
    /// Runs one frame that took `seconds` on the wall, and calls `draw` at the moment when it is to be drawn.
    void RunFrame(double seconds, const Callback& draw = {});

    // What the machine tells the game.
    static void NotifyFocus(bool hasFocus);
    static void NotifyPause(bool paused);
    static void NotifyLowMemory();

    // What the game asks of the engine.
    static bool IsDeveloper();
    static void RequestQuit();
    static bool IsQuitRequested();
    /// While suspended, only the real clock, the input and `Phase::Suspended` run. The scene is still drawn.
    static void SetSuspended(bool suspended);
    static bool IsSuspended();
    /// Calls once in the next frame, after the routines, whatever the time scale.
    static void CallNextFrame(Callback call);
    /// Calls `Gui` on the running components.
    static void RunGuiPass();

private:
    bool begun = false;
};

}  // namespace talvoran
