#include "engine/render/Blocks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <system_error>
#include <thread>

namespace talvoran {
namespace {

std::uint16_t Pack(float red, float green, float blue) {
    const auto bits = [](float value, int top) {
        return static_cast<unsigned>(std::lround(std::clamp(value, 0.0f, 255.0f) * static_cast<float>(top) / 255.0f));
    };
    return static_cast<std::uint16_t>(bits(red, 31) << 11 | bits(green, 63) << 5 | bits(blue, 31));
}

/// As the device reads it back.
std::array<int, 3> Unpack(std::uint16_t packed) {
    const int red = packed >> 11, green = (packed >> 5) & 63, blue = packed & 31;
    return {red << 3 | red >> 2, green << 2 | green >> 4, blue << 3 | blue >> 2};
}

struct Block {
    int red[16], green[16], blue[16];
};

/// The two ends of the line that the block's colours lie closest to, along which they spread most.
std::pair<std::uint16_t, std::uint16_t> Ends(const Block& pixels) {
    int sums[3] = {}, products[6] = {};
    for (int i = 0; i < 16; ++i) {
        const int r = pixels.red[i], g = pixels.green[i], b = pixels.blue[i];
        sums[0] += r, sums[1] += g, sums[2] += b;
        products[0] += r * r, products[1] += r * g, products[2] += r * b;
        products[3] += g * g, products[4] += g * b, products[5] += b * b;
    }
    const float mean[3] = {sums[0] / 16.0f, sums[1] / 16.0f, sums[2] / 16.0f};
    // The spread's matrix, and its main direction by a few rounds of multiplying by it.
    const auto spread = [&](int i, int j, int product) { return static_cast<float>(product) - sums[i] * mean[j]; };
    const float m[3][3] = {{spread(0, 0, products[0]), spread(0, 1, products[1]), spread(0, 2, products[2])},
                           {spread(0, 1, products[1]), spread(1, 1, products[3]), spread(1, 2, products[4])},
                           {spread(0, 2, products[2]), spread(1, 2, products[4]), spread(2, 2, products[5])}};
    const int widest = m[1][1] >= m[0][0] && m[1][1] >= m[2][2] ? 1 : m[2][2] >= m[0][0] ? 2 : 0;
    float axis[3] = {m[0][widest], m[1][widest], m[2][widest]};
    for (int round = 0; round < 4; ++round) {
        const float largest = std::max({std::abs(axis[0]), std::abs(axis[1]), std::abs(axis[2])});
        if (largest < 1e-3f) return {Pack(mean[0], mean[1], mean[2]), Pack(mean[0], mean[1], mean[2])};
        float next[3];
        for (int i = 0; i < 3; ++i) next[i] = (m[i][0] * axis[0] + m[i][1] * axis[1] + m[i][2] * axis[2]) / largest;
        std::copy_n(next, 3, axis);
    }
    const float length = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
    if (length < 1e-6f) return {Pack(mean[0], mean[1], mean[2]), Pack(mean[0], mean[1], mean[2])};
    for (float& part : axis) part /= length;
    float low = INFINITY, high = -INFINITY;
    for (int i = 0; i < 16; ++i) {
        const float along = static_cast<float>(pixels.red[i]) * axis[0] +
                            static_cast<float>(pixels.green[i]) * axis[1] +
                            static_cast<float>(pixels.blue[i]) * axis[2];
        low = std::min(low, along);
        high = std::max(high, along);
    }
    const float middle = mean[0] * axis[0] + mean[1] * axis[1] + mean[2] * axis[2];
    const auto at = [&](float along) {
        const float from = along - middle;
        return Pack(mean[0] + axis[0] * from, mean[1] + axis[1] * from, mean[2] + axis[2] * from);
    };
    return {at(high), at(low)};
}

/// The rows of blocks from `from` to before `to`, into their place in `blocks`.
void Encode(const Bitmap& picture, int from, int to, std::uint8_t* blocks) {
    std::uint8_t* out = blocks + static_cast<size_t>(from) * ((picture.width + 3) / 4) * 8;
    Block pixels;
    for (int top = from * 4; top < to * 4; top += 4)
        for (int left = 0; left < picture.width; left += 4) {
            for (int i = 0; i < 16; ++i) {
                const std::uint8_t* pixel =
                    picture.At(std::min(left + i % 4, picture.width - 1), std::min(top + i / 4, picture.height - 1));
                pixels.red[i] = pixel[0], pixels.green[i] = pixel[1], pixels.blue[i] = pixel[2];
            }
            auto [first, second] = Ends(pixels);
            // The first colour must be the larger, or the device reads the block as having a clear pixel.
            if (first < second) std::swap(first, second);
            std::uint32_t names = 0;
            if (first != second) {
                // Each pixel takes the nearest of the four points along the line, by where it falls on the line.
                const std::array<int, 3> a = Unpack(first), b = Unpack(second);
                const int along[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
                const int length = along[0] * along[0] + along[1] * along[1] + along[2] * along[2];
                // From the second colour to the first: names 1, 3, 2 and 0.
                constexpr std::uint32_t name[4] = {1, 3, 2, 0};
                for (int i = 0; i < 16; ++i) {
                    const int from = (pixels.red[i] - b[0]) * along[0] + (pixels.green[i] - b[1]) * along[1] +
                                     (pixels.blue[i] - b[2]) * along[2];
                    const int third = std::clamp((6 * from + length) / (2 * length), 0, 3);
                    names |= name[third] << (2 * i);
                }
            }
            for (const std::uint16_t colour : {first, second}) {
                *out++ = static_cast<std::uint8_t>(colour & 0xff);
                *out++ = static_cast<std::uint8_t>(colour >> 8);
            }
            for (int byte = 0; byte < 4; ++byte) *out++ = static_cast<std::uint8_t>(names >> (8 * byte));
        }
}

}  // namespace

size_t BlockBytes(int width, int height) {
    return static_cast<size_t>((std::max(width, 0) + 3) / 4) * static_cast<size_t>((std::max(height, 0) + 3) / 4) * 8;
}

std::vector<std::uint8_t> Blocks(const Bitmap& picture) {
    std::vector<std::uint8_t> blocks(BlockBytes(picture.width, picture.height));
    const int rows = (picture.height + 3) / 4;
    // A landscape's map is a long stretch of work for one core, which a load would wait for: it is shared out.
    const int parts = picture.width * picture.height >= 1 << 20
                          ? static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u))
                          : 1;
    std::vector<std::thread> helpers;
    std::vector<int> left;  ///< the parts that no thread could be started for
    for (int part = 1; part < parts; ++part) {
        try {
            helpers.emplace_back(Encode, std::cref(picture), rows * part / parts, rows * (part + 1) / parts,
                                 blocks.data());
        } catch (const std::system_error&) {
            left.push_back(part);
        }
    }
    Encode(picture, 0, rows / parts, blocks.data());
    for (const int part : left) Encode(picture, rows * part / parts, rows * (part + 1) / parts, blocks.data());
    for (std::thread& helper : helpers) helper.join();
    return blocks;
}

}  // namespace talvoran
