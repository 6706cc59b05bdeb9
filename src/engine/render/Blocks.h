#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Png.h"

namespace talvoran {

/// An opaque picture as the graphics device's blocks: 4x4 pixels in eight bytes, row by row from the top. Each block
/// holds two colours of 5, 6 and 5 bits, the larger first, and for each pixel two bits that name one of them (0, 1)
/// or a point between them (2 a third of the way from the first, 3 two thirds). An eighth of four bytes a pixel,
/// a quarter of 16 bits; a smooth picture, such as a landscape's colours, loses little. Pixels beyond the picture's
/// edge repeat its last row and column.
std::vector<std::uint8_t> Blocks(const Bitmap& picture);

/// The bytes that a picture of that size takes in blocks.
size_t BlockBytes(int width, int height);

}  // namespace talvoran
