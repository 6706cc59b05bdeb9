/*
 * Moves grids of values from 0 to 1 in and out of PNG files, and blends colours along a ramp. The
 * plain readers and writers share two templates over libpng's simplified interface, where the
 * pixel format and the channel type have to agree. The 5-6-5 writer uses the older row interface
 * instead, since it has to add a chunk that tells the kept bits. Failures on either path end as
 * exceptions that begin with the file's path.
 */
#include "Picture.h"

#include <png.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <stdexcept>

namespace talvoran::assets {
namespace {

// Channel must match the format: 16 bits for the linear one, 8 for the others. Values are clamped
// and rounded, so 0.5 becomes 128 of 255.
template <class Channel, class T>
void Write(const std::string& path, const Grid<T>& grid, png_uint_32 format) {
    std::vector<Channel> channels;
    for (const T& cell : grid.cells) {
        // Widens each cell to four values, of which the loop below takes as many as the format has
        // channels.
        const vec4 value = [&] {
            if constexpr (std::is_same_v<T, vec3>)
                return vec4(cell, 1);
            else
                return vec4(cell);
        }();
        for (int i = 0; i < int(PNG_IMAGE_PIXEL_CHANNELS(format)); ++i) {
            channels.push_back(
                Channel(std::lround(glm::clamp(value[i], 0.0f, 1.0f) * std::numeric_limits<Channel>::max())));
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = grid.width;
    image.height = grid.height;
    image.format = format;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // The first 0 keeps 16-bit data at 16 bits; the second says that rows are packed without gaps.
    if (!png_image_write_to_file(&image, path.c_str(), 0, channels.data(), 0, nullptr)) {
        throw std::runtime_error(path + ": " + image.message);
    }
}

template <class Channel, class T>
Grid<T> Read(const std::string& path, png_uint_32 format) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) throw std::runtime_error(path + ": " + image.message);
    // Has to come after the header is read, which fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which depends on it. libpng then converts the pixels to this format.
    image.format = format;
    std::vector<Channel> channels(PNG_IMAGE_SIZE(image) / sizeof(Channel));
    if (!png_image_finish_read(&image, nullptr, channels.data(), 0, nullptr)) {
        throw std::runtime_error(path + ": " + image.message);
    }
    Grid<T> grid(int(image.width), int(image.height));
    const Channel* next = channels.data();
    for (T& cell : grid.cells) {
        if constexpr (std::is_same_v<T, vec3>)
            cell = vec3(next[0], next[1], next[2]);
        else
            cell = next[0];
        cell /= float(std::numeric_limits<Channel>::max());
        next += PNG_IMAGE_PIXEL_CHANNELS(format);
    }
    return grid;
}

}  // namespace

// Items(1) ensures at least one stop, which the lookup relies on when it reads the first and last.
Ramp::Ramp(const Recipe& recipe) {
    for (const Recipe& stop : recipe.Items(1)) {
        const auto pair = stop.Items(2);
        // Strictly rising values also keep the lookup from dividing by zero.
        if (!stops.empty() && pair[0].Number() <= stops.back().first) stop.Fail("a ramp's values must rise");
        stops.emplace_back(pair[0].Number(), pair[1].Colour());
    }
}

// Values beyond either end take that end's colour. Between stops at 0 and 10, a value of 2.5 mixes
// in a quarter of the higher colour.
vec4 Ramp::operator()(float value) const {
    if (value <= stops.front().first) return stops.front().second;
    for (size_t i = 1; i < stops.size(); ++i) {
        const auto &low = stops[i - 1], &high = stops[i];
        if (value < high.first)
            return glm::mix(low.second, high.second, (value - low.first) / (high.first - low.first));
    }
    return stops.back().second;
}

void WritePng(const std::string& path, const Grid<float>& grey) { Write<uint16_t>(path, grey, PNG_FORMAT_LINEAR_Y); }
void WritePng(const std::string& path, const Grid<vec3>& colours) { Write<uint8_t>(path, colours, PNG_FORMAT_RGB); }
void WriteSixteenBitPng(const std::string& path, const Grid<vec3>& colours) {
    std::vector<png_byte> bytes;
    for (const vec3& cell : colours.cells)
        for (int i = 0; i < 3; ++i) {
            // Rounded to what the bits keep, then spread over the byte as a reader of 8 bits expects.
            const float top = i == 1 ? 63.0f : 31.0f;
            // A red of 0.5 is 15.5 of 31, kept as 16 and written as 132; a green of 0.5 is kept as
            // 32 of 63 and written as 130.
            const float kept = std::round(glm::clamp(cell[i], 0.0f, 1.0f) * top);
            bytes.push_back(png_byte(std::lround(kept / top * 255)));
        }
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) throw std::runtime_error(path + ": cannot be written");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports an error by jumping back here, which makes setjmp return a value other than
    // 0. The jump runs no destructors, so the byte buffer and the file handle are made before this
    // point, and the throw then releases them.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error(path + ": cannot be written");
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, colours.width, colours.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color_8 kept{.red = 5, .green = 6, .blue = 5};
    // Must be set before png_write_info, which writes this chunk with the header.
    png_set_sBIT(png, info, &kept);
    png_write_info(png, info);
    for (int row = 0; row < colours.height; ++row) png_write_row(png, &bytes[size_t(row) * colours.width * 3]);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
}

void WritePng(const std::string& path, const Grid<vec4>& colours) { Write<uint8_t>(path, colours, PNG_FORMAT_RGBA); }
Grid<float> ReadGreyPng(const std::string& path) { return Read<uint16_t, float>(path, PNG_FORMAT_LINEAR_Y); }
Grid<vec3> ReadColourPng(const std::string& path) { return Read<uint8_t, vec3>(path, PNG_FORMAT_RGB); }

}  // namespace talvoran::assets
