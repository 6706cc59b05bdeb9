#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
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

/// What a file says of its pixels, without reading them.
struct PngHeader {
    int width = 0;
    int height = 0;
    bool opaque = false;  ///< it has no alpha
    /// The bits of each colour that its maker kept, when it says so: 5, 6 and 5 for a picture that loses nothing at
    /// 16 bits a pixel.
    int redBits = 8, greenBits = 8, blueBits = 8;
};

// All of these throw, naming the file, when it cannot be read or written.
PngHeader ReadPngHeader(const std::filesystem::path& file);
Bitmap ReadPng(const std::filesystem::path& file);
/// A picture read a row at a time, as red, green, blue and alpha of 8 bits, so that the whole is never held. Only a
/// plain file reads so: not interlaced, of up to 8 bits a sample, without a gamma of its own.
class PngRows {
public:
    explicit PngRows(const std::filesystem::path& file);
    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;
    ~PngRows();

    bool Readable() const { return readable; }
    int Width() const { return width; }
    int Height() const { return height; }
    /// Reads the next row of `Width` pixels into `row`; false where the file fails.
    bool Next(std::uint8_t* row);

private:
    class Reader;
    std::unique_ptr<Reader> reader;
    bool readable = false;
    int width = 0, height = 0;
};

/// The picture at half its size, each pixel the mean of the four it covers (an odd last row or column left out, and
/// a side of one kept), read a pair of rows at a time so that the whole picture is never held. For a file that it
/// cannot read so (interlaced, of 16 bits a sample or with a gamma of its own), the whole picture is read and halved.
Bitmap ReadPngHalved(const std::filesystem::path& file);
GreyBitmap ReadGreyPng(const std::filesystem::path& file);
void WritePng(const std::filesystem::path& file, const Bitmap& bitmap);

}  // namespace talvoran
