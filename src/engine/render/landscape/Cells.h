#pragma once

#include "engine/math/Random.h"

namespace talvoran {

/// One square of an endless grid over x and z, which is furnished the same way whenever it is visited.
struct Cell {
    int x = 0, z = 0;

    std::uint64_t Key() const {
        return std::uint64_t{static_cast<std::uint32_t>(x)} << 32 | static_cast<std::uint32_t>(z);
    }
    RandomStream Dice(int seed) const { return RandomStream(RandomStream(Key()).Next() + seed); }
    /// A point in it, from fractions of its side.
    Vec3 At(float side, float across, float along) const { return {(x + across) * side, 0, (z + along) * side}; }
};

/// Visits every cell that may lie within reach of a point.
template <class Visit>
void VisitCells(Vec3 center, float reach, float side, Visit visit) {
    if (!(side > 0 && reach < side * 100 && Length(center) < 1e7f)) return;
    for (int z = FloorToInt((center.z - reach) / side); z <= FloorToInt((center.z + reach) / side); ++z)
        for (int x = FloorToInt((center.x - reach) / side); x <= FloorToInt((center.x + reach) / side); ++x)
            visit(Cell{x, z});
}

}  // namespace talvoran
