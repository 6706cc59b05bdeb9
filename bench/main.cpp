// Prints one "name value" line for each figure, and what they are made of on the standard error.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Bench.h"
#include "engine/system/Log.h"

namespace {

using namespace talvoran;

void Print(const std::string& name, double value, int decimals) { fmt::print("{} {:.{}f}\n", name, value, decimals); }

}  // namespace

int main() {
    try {
        std::fflush(stdout);
        const std::string here = std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
        // Every frame is shown in a window on the display, without vsync, and timed until the renderer has finished
        // it, as a player's is; the processor time is that of all the process's threads over the same frames. The
        // memory is that of the heaviest mission, which comes first. The machine is shared, so every figure of the
        // frames is taken three times, the yardstick in between, and the best of each stands: the game flies the same
        // each time, so its own cost and its own hitches come back in every flight, while a busy moment of the
        // machine seldom does. The best yardstick is the one divided by, so a slow moment cannot flatter a ratio.
        // TALVORAN_BENCH_FLIGHTS sets how many, and TALVORAN_BENCH_FRAMES_ONLY leaves out all but the frames.
        constexpr int FloorFrames = 300;
        const char* flights = std::getenv("TALVORAN_BENCH_FLIGHTS");
        const int Flights = flights ? std::max(std::atoi(flights), 1) : 3;
        const auto hitchesOf = [](const std::vector<double>& times) { return Percentile(times, 0.99) / Median(times); };
        struct Best {
            double wall = INFINITY, processor = INFINITY, game = INFINITY;
            void Take(const FrameTimes& frames) {
                wall = std::min(wall, Median(frames.wall));
                processor = std::min(processor, frames.ProcessorPerFrame());
                game = std::min(game, frames.GamePerFrame());
            }
        } high, low, floor;
        double hitches = INFINITY, hitchesLow = INFINITY, memory = 0;
        std::string floors;
        for (int flight = 0; flight < Flights; ++flight) {
            const FrameTimes highFrames = MissionFrames(Quality::High, flight == 0 ? here + "/bench-frame.png" : "");
            if (flight == 0) memory = PeakMemory();
            high.Take(highFrames);
            hitches = std::min(hitches, hitchesOf(highFrames.wall));
            const FrameTimes lowFrames = MissionFrames(Quality::Low);
            low.Take(lowFrames);
            hitchesLow = std::min(hitchesLow, hitchesOf(lowFrames.wall));
            const FrameTimes yardstick =
                talvoran::FloorFrames(FloorFrames, flight == 0 ? here + "/bench-floor.png" : "");
            floor.Take(yardstick);
            floors += fmt::format("{}{:.2f} ms and {:.1f} of processor", flight == 0 ? "" : ", ",
                                  Median(yardstick.wall) * 1000, yardstick.ProcessorPerFrame() * 1000);
        }
        // The floor is the bare program's frame, grid, camera, shaders and clear alike, timed in this process: a
        // program that draws only it takes the same frame and processor time, so ratios to either agree.
        fmt::print(stderr,
                   "floor {:.2f} ms, {:.1f} ms of processor a frame (of {}): the same frame as the bare ground "
                   "program, so the ratios below agree with those taken beside it\n",
                   floor.wall * 1000, floor.processor * 1000, floors);
        Print("floor_ms", floor.wall * 1000, 2);
        Print("floor_cpu_ms", floor.processor * 1000, 2);
        for (const auto& [name, quality] : {std::pair("low", &low), std::pair("high", &high)}) {
            fmt::print(stderr, "{}: the game's own thread {:.2f} ms a frame, the renderer's threads {:.2f}\n", name,
                       quality->game * 1000, (quality->processor - quality->game) * 1000);
            Print(fmt::format("frame_ms_{}", name), quality->wall * 1000, 2);
            Print(fmt::format("frame_cpu_ms_{}", name), quality->processor * 1000, 2);
            Print(fmt::format("frame_ratio_{}", name), quality->wall / floor.wall, 2);
            Print(fmt::format("cpu_ratio_{}", name), quality->processor / floor.processor, 2);
        }
        Print("frame_p99_over_median", hitches, 2);
        Print("frame_p99_over_median_low", hitchesLow, 2);
        Print("peak_rss_mib", memory, 0);
        std::fflush(stdout);
        if (std::getenv("TALVORAN_BENCH_FRAMES_ONLY")) return Log::ErrorCount() == 0 ? 0 : 1;

        std::string slowest;
        const double load = SlowestSceneLoad(slowest);
        fmt::print(stderr, "slowest scene: {}\n", slowest);
        Print("scene_load_ms", load * 1000, 0);
        Print("sim_realtime_factor", SimRealtimeFactor(), 1);
        Print("sim_growth_10x", SimGrowth10x(), 2);
        std::fflush(stdout);

        const LaunchFigures launch = MeasureLaunch();
        Print("first_frame_ms", launch.firstFrameSeconds * 1000, 0);
        Print("title_cpu_cores", launch.titleCores, 2);
    } catch (const std::exception& error) {
        fmt::print(stderr, "talvoran-bench: {}\n", error.what());
        return 1;
    }
    return Log::ErrorCount() == 0 ? 0 : 1;
}
