#pragma once

#include "engine/math/Random.h"

namespace talvoran {

/// Drawn for x, then y, then z.
inline Vec3 RandomBetween(Vec3 low, Vec3 high) {
    return {Random::Range(low.x, high.x), Random::Range(low.y, high.y), Random::Range(low.z, high.z)};
}

}  // namespace talvoran
