#pragma once

#include "engine/math/Math.h"

namespace talvoran {

/// Whole knots, as the flight display reads a speed in metres per second; the hangar gives its figures the same way.
inline int Knots(float metresPerSecond) { return ToInt(metresPerSecond * 1.94384f); }

}  // namespace talvoran
