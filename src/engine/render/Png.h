#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace talvoran {

/// A picture in memory: RGBA with straight alpha, the top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    const std::uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

/// One channel of 16 bits, the top row first.
struct GreyBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint16_t> values;
};

// All of these throw, naming the file, when it cannot be read or written.
/// Only the size, without the pixels.
Bitmap ReadPngHeader(const std::filesystem::path& file);
Bitmap ReadPng(const std::filesystem::path& file);
GreyBitmap ReadGreyPng(const std::filesystem::path& file);
void WritePng(const std::filesystem::path& file, const Bitmap& bitmap);

}  // namespace talvoran
