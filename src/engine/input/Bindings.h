#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Key.h"
#include "engine/math/Math.h"

namespace talvoran {

/// The sources of one named axis. Of its keys and its stick, the one that is pushed further counts.
struct AxisBinding {
    std::vector<Key> negative, positive;
    float ramp = 4;  ///< units per second at which keys push the axis out; it returns twice as fast
    std::optional<PadAxis> stick;
    float deadZone = 0.19f;  ///< share of the stick's travel that reads as 0
    Vec2 mouse{};            ///< units per pixel that the pointer moves right and up
};

/// Which keys, sticks and mouse movements stand behind the names that the game asks for.
struct Bindings {
    std::map<std::string, std::vector<Key>, std::less<>> buttons;
    std::map<std::string, AxisBinding, std::less<>> axes;
    std::vector<Key> developerKeys;  ///< reach the game only with --developer

    /// Reads "input" of the platform settings. What is wrong in it is logged and left out.
    static Bindings Load();
};

}  // namespace talvoran
