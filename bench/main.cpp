// Prints one "name value" line for each figure, and what they are made of on the standard error.

#include <fmt/core.h>

#include <algorithm>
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
        // The memory is that of the heaviest mission, which comes first. The machine is shared, so the yardstick is
        // drawn after each mission and once more, and the fastest of the three stands: a slow moment cannot flatter
        // the ratios.
        constexpr int FloorFrames = 150;
        const std::string floorPicture = here + "/bench-floor.png";
        const std::vector<double> high = MissionFrames(Quality::High, here + "/bench-frame.png");
        const double memory = PeakMemory();
        // The game flies the same each time, so a hitch of its own comes back in every flight, while one of a busy
        // machine seldom does: the mission is flown twice more, and the steadiest of the three stands.
        const auto hitchesOf = [](const std::vector<double>& times) { return Percentile(times, 0.99) / Median(times); };
        double hitches = hitchesOf(high);
        for (int again = 0; again < 2; ++again) hitches = std::min(hitches, hitchesOf(MissionFrames(Quality::High)));
        const double floorAfterHigh = Median(talvoran::FloorFrames(FloorFrames, floorPicture));
        const std::vector<double> low = MissionFrames(Quality::Low);
        const double floorAfterLow = Median(talvoran::FloorFrames(FloorFrames));
        const double floorAtLast = Median(talvoran::FloorFrames(FloorFrames));
        const double floor = std::min({floorAfterHigh, floorAfterLow, floorAtLast});
        fmt::print(stderr,
                   "floor {:.2f} ms (of {:.2f}, {:.2f}, {:.2f}); low {:.2f} ms; high {:.2f} ms, p99 {:.2f} ms\n",
                   floor * 1000, floorAfterHigh * 1000, floorAfterLow * 1000, floorAtLast * 1000, Median(low) * 1000,
                   Median(high) * 1000, Percentile(high, 0.99) * 1000);
        Print("frame_ratio_low", Median(low) / floor, 2);
        Print("frame_ratio_high", Median(high) / floor, 2);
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
