#include "engine/render/Png.h"

#include <png.h>

#include <stdexcept>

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

Bitmap ReadPngHeader(const std::filesystem::path& file) {
    const PngReader reader(file);
    return {reader.Width(), reader.Height()};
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
