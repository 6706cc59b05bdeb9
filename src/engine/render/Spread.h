#pragma once

#include "engine/math/Random.h"

namespace talvoran {

class Data;
class Reader;

/// A number picked anew for each particle, prop or cloud. In data: one number, or [lowest, highest].
struct Spread {
    float low = 0, high = 0;

    float Pick(RandomStream& dice) const { return dice.Range(low, high); }
    float Largest() const { return std::fmax(std::fabs(low), std::fabs(high)); }
    void Read(const Data& data, Reader& reader);
    bool operator==(const Spread&) const = default;
};

}  // namespace talvoran
