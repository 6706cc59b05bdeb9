#include "engine/render/Blocks.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

namespace talvoran {
namespace {

/// Reads blocks back as a graphics device does.
Bitmap Read(const std::vector<std::uint8_t>& blocks, int width, int height) {
    Bitmap picture{width, height, std::vector<std::uint8_t>(static_cast<size_t>(width) * height * 4)};
    const int across = (width + 3) / 4;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* block = &blocks[(static_cast<size_t>(y / 4) * across + x / 4) * 8];
            const auto colour = [&](int at) {
                const int packed = block[at] | block[at + 1] << 8;
                const int red = packed >> 11, green = (packed >> 5) & 63, blue = packed & 31;
                return std::array<int, 3>{red << 3 | red >> 2, green << 2 | green >> 4, blue << 3 | blue >> 2};
            };
            const std::array<int, 3> a = colour(0), b = colour(2);
            const bool fourColours = (block[0] | block[1] << 8) > (block[2] | block[3] << 8);
            const int pixel = (y % 4) * 4 + x % 4;
            const int name = (block[4 + pixel / 4] >> (2 * (pixel % 4))) & 3;
            std::uint8_t* out = &picture.rgba[(static_cast<size_t>(y) * width + x) * 4];
            for (int channel = 0; channel < 3; ++channel) {
                const int value = name == 0      ? a[channel]
                                  : name == 1    ? b[channel]
                                  : !fourColours ? (name == 2 ? (a[channel] + b[channel]) / 2 : 0)
                                  : name == 2    ? (2 * a[channel] + b[channel]) / 3
                                                 : (a[channel] + 2 * b[channel]) / 3;
                out[channel] = static_cast<std::uint8_t>(value);
            }
            out[3] = !fourColours && name == 3 ? 0 : 255;
        }
    return picture;
}

Bitmap Paint(int width, int height, const std::function<std::array<int, 3>(int, int)>& colourAt) {
    Bitmap picture{width, height, std::vector<std::uint8_t>(static_cast<size_t>(width) * height * 4, 255)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::array<int, 3> colour = colourAt(x, y);
            for (int channel = 0; channel < 3; ++channel)
                picture.rgba[(static_cast<size_t>(y) * width + x) * 4 + channel] =
                    static_cast<std::uint8_t>(colour[channel]);
        }
    return picture;
}

struct Error {
    int largest = 0;
    double mean = 0;
};

Error Compare(const Bitmap& original, const Bitmap& read) {
    Error error;
    for (size_t i = 0; i < original.rgba.size(); ++i) {
        const int apart = std::abs(original.rgba[i] - read.rgba[i]);
        error.largest = std::max(error.largest, apart);
        error.mean += apart;
    }
    error.mean /= static_cast<double>(original.rgba.size());
    return error;
}

TEST(Blocks, PicturesComeBackCloseToTheirColoursAndOpaqueEverywhere) {
    struct Case {
        const char* what;
        int width, height;
        std::function<std::array<int, 3>(int, int)> colourAt;
        int largest;  ///< of any channel of any pixel
        double mean;  ///< over all channels
    };
    const Case cases[] = {
        // Colours that 5, 6 and 5 bits hold exactly: a block of two of them, and a picture of one, come back as they
        // were.
        {"two colours a block", 8, 8,
         [](int x, int y) {
             return (x + y) % 2 ? std::array{255, 0, 66} : std::array{8, 130, 255};
         },
         0, 0},
        {"one colour", 8, 8,
         [](int, int) {
             return std::array{99, 178, 33};
         },
         4, 4},
        // A landscape's colours: smooth, with every channel moving its own way.
        {"smooth", 64, 64,
         [](int x, int y) {
             return std::array{40 + 3 * x, 200 - 2 * y, 60 + x + y};
         },
         12, 3},
        // Sizes that do not fill whole blocks, down to a level's last pixel: the rest of the block repeats the edge.
        {"six by three", 6, 3,
         [](int x, int) {
             return std::array{40 * x, 100, 210 - 30 * x};
         },
         8, 3},
        {"one pixel", 1, 1,
         [](int, int) {
             return std::array{255, 255, 255};
         },
         0, 0},
    };
    for (const Case& each : cases) {
        const Bitmap picture = Paint(each.width, each.height, each.colourAt);
        const std::vector<std::uint8_t> blocks = Blocks(picture);
        ASSERT_EQ(blocks.size(), BlockBytes(each.width, each.height)) << each.what;
        ASSERT_EQ(blocks.size(), static_cast<size_t>((each.width + 3) / 4 * ((each.height + 3) / 4) * 8)) << each.what;
        const Error error = Compare(picture, Read(blocks, each.width, each.height));
        EXPECT_LE(error.largest, each.largest) << each.what;
        EXPECT_LE(error.mean, each.mean) << each.what;
    }
}

TEST(Blocks, ABlockWithColoursThatGoOppositeWaysKeepsBoth) {
    // Red rises as green falls, in sixteen steps that four colours along the line can hold to within 32 or so; a line
    // through the other corners of the colours' box would miss them by up to 255.
    const Bitmap picture = Paint(4, 4, [](int x, int y) {
        const int step = (y * 4 + x) * 17;
        return std::array{step, 255 - step, 128};
    });
    EXPECT_LE(Compare(picture, Read(Blocks(picture), 4, 4)).largest, 40);
}

}  // namespace
}  // namespace talvoran
