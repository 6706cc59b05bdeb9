#pragma once

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/render/Png.h"

namespace talvoran {

/// Two pictures of one size that differ in no channel by more than one step: what a pixel that rounds its place in
/// a picture the other way may change. On failure it says how many channels differ, and by how much at most.
inline testing::AssertionResult WithinOneStep(const Bitmap& a, const Bitmap& b) {
    if (a.rgba.size() != b.rgba.size()) return testing::AssertionFailure() << "the pictures differ in size";
    int differing = 0, largest = 0;
    for (size_t channel = 0; channel < a.rgba.size(); ++channel)
        if (const int apart = std::abs(a.rgba[channel] - b.rgba[channel]); apart > 0) {
            ++differing;
            largest = std::max(largest, apart);
        }
    if (largest <= 1) return testing::AssertionSuccess();
    return testing::AssertionFailure() << differing << " channels differ, by up to " << largest;
}

}  // namespace talvoran
