/*
 * Reads and writes PNG files by two routes through libpng. PngReader wraps the simple interface,
 * which decodes a whole picture at once, and serves the header, colour and grey readers. PngRows
 * uses the row interface and holds a single row at a time, but takes plain files only.
 * ReadPngHalved tries the rows first and falls back to the whole picture when the file is refused
 * or a row fails.
 */
#include "engine/render/Png.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace talvoran {
namespace {

// Opening reads the header, Decode the pixels. It cannot be copied, since two destructors would
// free the same libpng state.
class PngReader {
public:
    explicit PngReader(const std::filesystem::path& file) : file(file) {
        if (!png_image_begin_read_from_file(&image, file.c_str())) Fail(image.message);
    }
    PngReader(const PngReader&) = delete;
    ~PngReader() { png_image_free(&image); }

    int Width() const { return static_cast<int>(image.width); }
    int Height() const { return static_cast<int>(image.height); }
    // Ask this and HasAlpha before Decode, which overwrites the format they look at.
    bool HasSixteenBits() const { return image.format & PNG_FORMAT_FLAG_LINEAR; }
    bool HasAlpha() const { return image.format & PNG_FORMAT_FLAG_ALPHA; }

    template <class Sample>
    std::vector<Sample> Decode(png_uint_32 format) {
        image.format = format;
        // Counts samples, not bytes: 3 by 2 pixels of RGBA need 24.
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

/// libpng leaves a failed read by a long jump, so the steps that may fail hold nothing that must be destroyed.
class PngRows::Reader {
public:
    explicit Reader(const std::filesystem::path& name) : file(std::fopen(name.c_str(), "rb")) {
        // The empty function keeps warnings quiet; the null before it leaves libpng's own error
        // handling, which makes the long jump.
        if (file)
            png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, [](png_structp, const char*) {});
        // If any step of opening fails, info stays null, which is the one thing Begin has to test.
        if (png) info = png_create_info_struct(png);
    }
    Reader(const Reader&) = delete;
    ~Reader() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (file) std::fclose(file);
    }

    /// Reads the header and sets the rows to come as red, green, blue and alpha of 8 bits, where that is plain.
    bool Begin(png_uint_32& width, png_uint_32& height) {
        // An error in any libpng call below returns here a second time, with a value other than
        // zero.
        if (!info || setjmp(png_jmpbuf(png))) return false;
        png_init_io(png, file);
        png_read_info(png, info);
        // Interlaced rows do not arrive complete in one pass, so they cannot be handed on one by
        // one.
        if (png_get_bit_depth(png, info) > 8 || png_get_interlace_type(png, info) != PNG_INTERLACE_NONE ||
            png_get_valid(png, info, PNG_INFO_gAMA | PNG_INFO_iCCP))
            return false;
        // Palettes and grey become RGB, samples of fewer bits become 8, and a picture without
        // alpha gets 255. The update must follow these settings, or the row size tested below
        // would be that of the file's own format.
        png_set_expand(png);
        png_set_gray_to_rgb(png);
        png_set_filler(png, 0xff, PNG_FILLER_AFTER);
        png_read_update_info(png, info);
        width = png_get_image_width(png, info);
        height = png_get_image_height(png, info);
        // Callers give Row a buffer of four bytes a pixel, so any other row size is refused rather
        // than written past its end.
        return png_get_rowbytes(png, info) == size_t{width} * 4;
    }

    bool Row(std::uint8_t* row) {
        // Set anew for each row, because a jump into Begin after it has returned would be
        // undefined.
        if (setjmp(png_jmpbuf(png))) return false;
        png_read_row(png, row, nullptr);
        return true;
    }

private:
    std::FILE* file;
    png_structp png = nullptr;
    png_infop info = nullptr;
};

// A file that does not open or suit is not an error here; it shows in Readable.
PngRows::PngRows(const std::filesystem::path& file) : reader(std::make_unique<Reader>(file)) {
    png_uint_32 columns = 0, rows = 0;
    readable = reader->Begin(columns, rows);
    width = static_cast<int>(columns);
    height = static_cast<int>(rows);
}

// Defined here, where Reader is complete, as the unique_ptr needs that to delete it.
PngRows::~PngRows() = default;

bool PngRows::Next(std::uint8_t* row) { return readable && reader->Row(row); }

namespace {

/// Each pixel of `out`, `width` of them, the mean of two pixels side by side in each of two rows.
void HalveRows(const std::uint8_t* top, const std::uint8_t* bottom, int sourceWidth, std::uint8_t* out) {
    const int width = std::max(sourceWidth / 2, 1);
    // In a picture one pixel wide both neighbours are the same pixel. Adding 2 before dividing
    // rounds to the nearest: 10, 11, 11 and 11 sum to 43 and give 11, not 10.
    const size_t right = sourceWidth > 1 ? 4 : 0;
    for (int x = 0; x < width; ++x, top += 2 * right, bottom += 2 * right)
        for (size_t channel = 0; channel < 4; ++channel)
            *out++ = static_cast<std::uint8_t>(
                (top[channel] + top[right + channel] + bottom[channel] + bottom[right + channel] + 2) / 4);
}

}  // namespace

PngHeader ReadPngHeader(const std::filesystem::path& file) {
    const PngReader reader(file);
    PngHeader header{.width = reader.Width(), .height = reader.Height(), .opaque = !reader.HasAlpha()};
    // The simple reader does not tell the kept bits, which stand in a chunk before the pixels.
    std::ifstream bytes(file, std::ios::binary);
    std::array<char, 8> chunk{};
    // Skips the signature. Each chunk is then a length with its highest byte first, four letters
    // of type, the body and a checksum of four bytes.
    bytes.seekg(8);
    while (bytes.read(chunk.data(), chunk.size())) {
        const auto length = static_cast<std::uint32_t>(
            static_cast<unsigned char>(chunk[0]) << 24 | static_cast<unsigned char>(chunk[1]) << 16 |
            static_cast<unsigned char>(chunk[2]) << 8 | static_cast<unsigned char>(chunk[3]));
        const std::string_view type(chunk.data() + 4, 4);
        // The length comes from the file, so one above 1 MiB ends the search before memory is set
        // aside for it.
        if (type == "IDAT" || type == "IEND" || length > 1 << 20) break;
        std::string body(length + 4, '\0');  // with its checksum
        if (!bytes.read(body.data(), static_cast<std::streamsize>(body.size()))) break;
        // A grey picture stores a single byte here, so it fails the length test and keeps the
        // default of 8 bits.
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

Bitmap ReadPngHalved(const std::filesystem::path& file) {
    {
        // The inner block closes the file and frees the rows before the whole picture is read.
        PngRows reader(file);
        if (reader.Readable()) {
            const int sourceWidth = reader.Width(), sourceHeight = reader.Height();
            const auto width = static_cast<size_t>(sourceWidth);
            Bitmap half{std::max(sourceWidth / 2, 1), std::max(sourceHeight / 2, 1)};
            half.rgba.resize(static_cast<size_t>(half.width) * half.height * 4);
            // Holds two source rows, one after the other, of four bytes a pixel.
            std::vector<std::uint8_t> rows(width * 8);
            std::uint8_t *top = rows.data(), *bottom = rows.data() + width * 4;
            bool read = true;
            for (int y = 0; y < half.height && read; ++y) {
                // A picture of one row is averaged with itself. With five rows, two pairs are read
                // and the fifth never is.
                read = reader.Next(top) && (sourceHeight == 1 || reader.Next(bottom));
                HalveRows(top, sourceHeight == 1 ? top : bottom, sourceWidth,
                          half.rgba.data() + static_cast<size_t>(y) * half.width * 4);
            }
            // After a failed row the half picture is thrown away, and ReadPng starts over and
            // throws if it fails too.
            if (read) return half;
        }
    }
    const Bitmap whole = ReadPng(file);
    Bitmap half{std::max(whole.width / 2, 1), std::max(whole.height / 2, 1)};
    half.rgba.resize(static_cast<size_t>(half.width) * half.height * 4);
    for (int y = 0; y < half.height; ++y)
        HalveRows(whole.At(0, 2 * y), whole.At(0, std::min(2 * y + 1, whole.height - 1)), whole.width,
                  half.rgba.data() + static_cast<size_t>(y) * half.width * 4);
    return half;
}

GreyBitmap ReadGreyPng(const std::filesystem::path& file) {
    PngReader reader(file);
    // Must come before Decode, which sets the format to 16 bits whatever the file holds.
    if (!reader.HasSixteenBits()) reader.Fail("it must have 16 bits to a sample");
    return {reader.Width(), reader.Height(), reader.Decode<std::uint16_t>(PNG_FORMAT_LINEAR_Y)};
}

void WritePng(const std::filesystem::path& file, const Bitmap& bitmap) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.width),
                    .height = static_cast<png_uint_32>(bitmap.height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // A stride of 0 means rows packed without gaps, so rgba must hold width * height * 4 bytes.
    if (!png_image_write_to_file(&image, file.c_str(), 0, bitmap.rgba.data(), 0, nullptr))
        throw std::runtime_error("cannot write the picture " + file.string() + ": " + image.message);
}

}  // namespace talvoran
