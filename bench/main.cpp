// Prints one "name value" line for each figure.

#include <fmt/core.h>

#include "Bench.h"
#include "engine/system/Log.h"

int main() {
    using namespace talvoran;
    try {
        fmt::print("sim_realtime_factor {:.1f}\n", SimRealtimeFactor());
    } catch (const std::exception& error) {
        fmt::print(stderr, "talvoran-bench: {}\n", error.what());
        return 1;
    }
    return Log::ErrorCount() == 0 ? 0 : 1;
}
