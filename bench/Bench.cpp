/*
 * Starts the engine on a temporary data folder, brings it to a chosen scene, and supplies the
 * clocks and memory figures that the benchmarks measure with. Frames advance the game by a fixed
 * step, however long they take on the wall. Frame samples gather wall time, process time and
 * thread time side by side, and percentiles are taken from them afterwards.
 */
#include "Bench.h"

#include <GLES3/gl3.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/input/Bindings.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Preferences.h"
#include "game/menus/title/FirstCheck.h"

namespace talvoran {

BenchGame::BenchGame(const std::string& scene, const Options& options)
    : folder(std::filesystem::temp_directory_path() / "talvoran-bench-XXXXXX") {
    // mkdtemp writes the real name over the X's in place, so `folder` names the created directory
    // from here on.
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
    engine = std::make_unique<Engine>(Engine::Options{.dataFolder = folder, .seed = 1});
    if (options.quality) Preferences::SetInt("Quality", static_cast<int>(*options.quality));
    if (options.window)
        window = std::make_unique<Window>(Window::Options{.width = 1280, .height = 720, .vsync = false});
    // Without the start-up nothing is timed, and `loadSeconds` stays 0.
    if (!options.boot) {
        engine->Begin(scene);
        return;
    }
    *FirstCheck::requestedScene = scene;
    engine->Begin("Boot");
    for (int frame = 0;; ++frame) {
        // At 60 frames per game second, this gives up after about 167 seconds of game time.
        if (frame > 10'000) throw std::runtime_error("the start-up never reached " + scene);
        const double took = TimeOf([&] { RunFrame(); });
        if (Scenes::ActiveName() != scene) continue;
        // The scene was built at the end of that frame; the next one starts its components and shows it.
        const double first = TimeOf([&] { window ? DrawFrame() : RunFrame(); });
        loadSeconds = took + first;
        break;
    }
    while (Time::Scale() < 1) RunFrame();
}

BenchGame::~BenchGame() {
    // Members would otherwise outlive this body, so both are released here, before their data
    // folder is removed.
    window.reset();
    engine.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void BenchGame::RunFrame() { engine->RunFrame(FrameTime); }

void BenchGame::DrawFrame() {
    engine->RunFrame(FrameTime, [this] {
        window->DrawFrame();
        // GL may still have work queued when its calls return; without this wait a timing would
        // end too early.
        glFinish();
    });
}

// Throws std::out_of_range for an unknown button or one with no key bound.
Key KeyOf(const std::string& button) { return Input::CurrentBindings().buttons.at(button).at(0); }

double TimeOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double ProcessorSeconds() {
    rusage used{};
    if (getrusage(RUSAGE_SELF, &used) != 0) throw std::runtime_error("the kernel does not tell the processor time");
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; };
    return seconds(used.ru_utime) + seconds(used.ru_stime);
}

double ThreadSeconds() {
    timespec used{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used) != 0) throw std::runtime_error("no processor time of a thread");
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
}

namespace {
double peakBefore = 0;  ///< MiB, the peak before the kernel's was last started again
}  // namespace

double PeakMemory() {
    std::ifstream status("/proc/self/status");
    // The kernel gives this line in kB, so 512000 becomes 500 MiB; stod skips the blanks before
    // the number and stops at the unit.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::max(peakBefore, std::stod(line.substr(6)) / 1024);
    throw std::runtime_error("the kernel does not tell the peak memory");
}

void Unweighed(const std::function<void()>& work) {
    const double before = PeakMemory();
    work();
    // What the work let go goes back to the system, and the kernel starts its peak again from what is held now; where
    // it cannot, the work stays in the figure.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    // Keeps the earlier peak, which PeakMemory still weighs against the restarted one.
    peakBefore = before;
}

void FrameTimes::Time(const std::function<void()>& frame) {
    const double before = ProcessorSeconds(), gameBefore = ThreadSeconds();
    wall.push_back(TimeOf(frame));
    processor += ProcessorSeconds() - before;
    game += ThreadSeconds() - gameBefore;
}

double Percentile(std::vector<double> samples, double part) {
    if (samples.empty()) throw std::runtime_error("nothing was measured");
    // With 300 samples, 0.99 gives 296.01 and so index 296, the fourth largest; 0.5 gives 149.5,
    // which rounds up to 150.
    const auto at = samples.begin() + std::lround(part * static_cast<double>(samples.size() - 1));
    std::ranges::nth_element(samples, at);
    return *at;
}

}  // namespace talvoran
