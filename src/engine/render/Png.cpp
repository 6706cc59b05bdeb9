#include "engine/render/Png.h"

#include <png.h>

#include <array>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace talvoran {
namespace {

class PngReader {
public:
    explicit PngReader(const std::filesystem::path& file) : file(file) {
        if (!png_image_begin_read_from_file(&image, file.c_str())) Fail(image.message);
    }
    PngReader(const PngReader&) = delete;
    ~PngReader() { png_image_free(&image); }

    int Width() const { return static_cast<int>(image.width); }
    int Height() const { return static_cast<int>(image.height); }
    bool HasSixteenBits() const { return image.format & PNG_FORMAT_FLAG_LINEAR; }
    bool HasAlpha() const { return image.format & PNG_FORMAT_FLAG_ALPHA; }

    template <class Sample>
    std::vector<Sample> Decode(png_uint_32 format) {
        image.format = format;
        std::vector<Sample> samples(size_t{image.width} * image.height * PNG_IMAGE_PIXEL_CHANNELS(format));
        if (!png_image_finish_read(&image, nullptr, samples.data(), 0, nullptr)) Fail(image.message);
        return samples;
    }

    [[noreturn]] void Fail(const std::string& reason) const {
        throw std::runtime_error("cannot read the picture " + file.string() + ": " + reason);
    }

private:
    std::filesystem::path file;
    png_image image{.version = PNG_IMAGE_VERSION};
};

}  // namespace

PngHeader ReadPngHeader(const std::filesystem::path& file) {
    const PngReader reader(file);
    PngHeader header{.width = reader.Width(), .height = reader.Height(), .opaque = !reader.HasAlpha()};
    // The simple reader does not tell the kept bits, which stand in a chunk before the pixels.
    std::ifstream bytes(file, std::ios::binary);
    std::array<char, 8> chunk{};
    bytes.seekg(8);
    while (bytes.read(chunk.data(), chunk.size())) {
        const auto length = static_cast<std::uint32_t>(
            static_cast<unsigned char>(chunk[0]) << 24 | static_cast<unsigned char>(chunk[1]) << 16 |
            static_cast<unsigned char>(chunk[2]) << 8 | static_cast<unsigned char>(chunk[3]));
        const std::string_view type(chunk.data() + 4, 4);
        if (type == "IDAT" || type == "IEND" || length > 1 << 20) break;
        std::string body(length + 4, '\0');  // with its checksum
        if (!bytes.read(body.data(), static_cast<std::streamsize>(body.size()))) break;
        if (type == "sBIT" && length >= 3 && header.opaque) {
            header.redBits = static_cast<unsigned char>(body[0]);
            header.greenBits = static_cast<unsigned char>(body[1]);
            header.blueBits = static_cast<unsigned char>(body[2]);
        }
    }
    return header;
}

Bitmap ReadPng(const std::filesystem::path& file) {
    PngReader reader(file);
    return {reader.Width(), reader.Height(), reader.Decode<std::uint8_t>(PNG_FORMAT_RGBA)};
}

GreyBitmap ReadGreyPng(const std::filesystem::path& file) {
    PngReader reader(file);
    if (!reader.HasSixteenBits()) reader.Fail("it must have 16 bits to a sample");
    return {reader.Width(), reader.Height(), reader.Decode<std::uint16_t>(PNG_FORMAT_LINEAR_Y)};
}

void WritePng(const std::filesystem::path& file, const Bitmap& bitmap) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.width),
                    .height = static_cast<png_uint_32>(bitmap.height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    if (!png_image_write_to_file(&image, file.c_str(), 0, bitmap.rgba.data(), 0, nullptr))
        throw std::runtime_error("cannot write the picture " + file.string() + ": " + image.message);
}

}  // namespace talvoran
