/*
 * Checks and loads a square grid of heights, and finds the height at a point on the two triangles
 * of its cell.
 */
#include "engine/render/HeightField.h"

#include "engine/render/Png.h"
#include "engine/system/Paths.h"

#include <bit>
#include <cmath>
#include <stdexcept>

namespace talvoran {

HeightField::HeightField(int side, std::vector<float> samples) : side(side), samples(std::move(samples)) {
    // Mirror wraps an index with a bit mask, which needs a power of two: a side of 5 has a period
    // of 8, so -1 becomes 7 and then 1. The parameter has been moved from, hence `this->samples`.
    if (side < 2 || !std::has_single_bit(static_cast<unsigned>(side - 1)) ||
        this->samples.size() != static_cast<size_t>(side) * side)
        throw std::runtime_error("a height field must be square, with a side of a power of two plus one");
}

std::shared_ptr<HeightField> HeightField::Load(const std::string& name) {
    // Only the width is passed on; a picture that is not square fails the constructor's count.
    const GreyBitmap picture = ReadGreyPng(Paths::Content(name));
    std::vector<float> heights(picture.values.begin(), picture.values.end());
    for (float& height : heights) height /= 65535;
    return std::make_shared<HeightField>(picture.width, std::move(heights));
}

float HeightField::Sample(float u, float v) const {
    const float x = u * (side - 1), z = v * (side - 1);
    // Written as a negation so that NaN also gives 0; casting it or a huge value to int would be
    // undefined.
    if (!(std::abs(x) < 1e9f && std::abs(z) < 1e9f)) return 0;
    const int column = static_cast<int>(std::floor(x)), row = static_cast<int>(std::floor(z));
    const float across = x - column, along = z - row;
    const float right = At(column + 1, row), ahead = At(column, row + 1);
    // The three weights sum to 1: across 0.25 and along 0.5 give 0.25, 0.25 and 0.5.
    if (across + along <= 1) return At(column, row) * (1 - across - along) + right * across + ahead * along;
    return At(column + 1, row + 1) * (across + along - 1) + right * (1 - along) + ahead * (1 - across);
}

}  // namespace talvoran
