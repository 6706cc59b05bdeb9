#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"

namespace talvoran {

/// The real game without a window, started into one scene on a data folder of its own.
class BenchGame {
public:
    static constexpr double FrameTime = 1.0 / 60;

    explicit BenchGame(const std::string& scene);
    ~BenchGame();

    void RunFrame() { engine->RunFrame(FrameTime); }

private:
    std::string folder;
    std::unique_ptr<Engine> engine;
};

/// Seconds on the wall.
double TimeOf(const std::function<void()>& work);

/// Seconds of a fight with 40 enemies that are simulated in one second on the wall.
double SimRealtimeFactor();

}  // namespace talvoran
