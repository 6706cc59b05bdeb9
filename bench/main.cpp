// Prints one "name value" line for each figure, and what they are made of on the standard error.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Bench.h"
#include "engine/system/Log.h"

namespace {

using namespace talvoran;

void Print(const char* name, double value, int decimals) { fmt::print("{} {:.{}f}\n", name, value, decimals); }

/// The most memory that the process has held at once, in MiB.
double PeakMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    throw std::runtime_error("the kernel does not tell the peak memory");
}

}  // namespace

int main() {
    try {
        std::fflush(stdout);
        const std::string here = std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
        // The memory is that of the heaviest mission, which comes first. The machine is shared, so every figure of
        // the frames is taken three times, the yardstick in between, and the best of each stands: the game flies the
        // same each time, so its own cost and its own hitches come back in every flight, while a busy moment of the
        // machine seldom does. The fastest yardstick is the one divided by, so a slow moment cannot flatter a ratio.
        constexpr int FloorFrames = 150, Flights = 3;
        const auto hitchesOf = [](const std::vector<double>& times) { return Percentile(times, 0.99) / Median(times); };
        double high = INFINITY, low = INFINITY, hitches = INFINITY, floor = INFINITY, memory = 0;
        std::string floors;
        for (int flight = 0; flight < Flights; ++flight) {
            const std::vector<double> highFrames =
                MissionFrames(Quality::High, flight == 0 ? here + "/bench-frame.png" : "");
            if (flight == 0) memory = PeakMemory();
            high = std::min(high, Median(highFrames));
            hitches = std::min(hitches, hitchesOf(highFrames));
            low = std::min(low, Median(MissionFrames(Quality::Low)));
            const double yardstick =
                Median(talvoran::FloorFrames(FloorFrames, flight == 0 ? here + "/bench-floor.png" : ""));
            floor = std::min(floor, yardstick);
            floors += fmt::format("{}{:.2f}", flight == 0 ? "" : ", ", yardstick * 1000);
        }
        fmt::print(stderr, "floor {:.2f} ms (of {}); low {:.2f} ms; high {:.2f} ms\n", floor * 1000, floors, low * 1000,
                   high * 1000);
        Print("frame_ratio_low", low / floor, 2);
        Print("frame_ratio_high", high / floor, 2);
        Print("frame_p99_over_median", hitches, 2);
        Print("peak_rss_mib", memory, 0);
        std::fflush(stdout);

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
