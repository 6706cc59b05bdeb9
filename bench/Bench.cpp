#include "Bench.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "engine/scene/Scenes.h"
#include "game/app/FirstCheck.h"

namespace talvoran {

BenchGame::BenchGame(const std::string& scene)
    : folder(std::filesystem::temp_directory_path() / "talvoran-bench-XXXXXX") {
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
    engine = std::make_unique<Engine>(Engine::Options{.dataFolder = folder, .seed = 1});
    *FirstCheck::requestedScene = scene;
    engine->Begin("Boot");
    for (int frame = 0; Scenes::ActiveName() != scene; ++frame) {
        if (frame > 10'000) throw std::runtime_error("the start-up never reached " + scene);
        RunFrame();
    }
    do RunFrame();
    while (Time::Scale() < 1);
}

BenchGame::~BenchGame() {
    engine.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

double TimeOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace talvoran
