#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/math/Math.h"
#include "engine/render/Blocks.h"
#include "engine/render/Graphics.h"
#include "engine/render/TextureStorage.h"
#include "engine/scene/Guard.h"
#include "engine/system/Paths.h"
#include "engine/system/Workers.h"

namespace talvoran {
namespace {

int windowsOpen = 0;
bool blocksReadable = false;

/// The next level of a picture whose alpha is multiplied in. An odd row or column at the far edge is left out.
Bitmap HalfOf(const Bitmap& level) {
    Bitmap half{std::max(level.width / 2, 1), std::max(level.height / 2, 1)};
    half.rgba.resize(static_cast<size_t>(half.width) * half.height * 4);
    const size_t right = level.width > 1 ? 4 : 0, stride = static_cast<size_t>(level.width) * 4;
    std::uint8_t* out = half.rgba.data();
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* top = level.At(0, std::min(2 * y, level.height - 1));
        const std::uint8_t* bottom = level.height > 1 ? top + stride : top;
        for (int x = 0; x < half.width; ++x, top += 2 * right, bottom += 2 * right)
            for (size_t channel = 0; channel < 4; ++channel)
                *out++ = static_cast<std::uint8_t>(
                    (top[channel] + top[right + channel] + bottom[channel] + bottom[right + channel] + 2) / 4);
    }
    return half;
}

/// An opaque picture kept in blocks, read a strip of rows at a time: its largest level goes into blocks strip by strip
/// while the next is made from it, so that a landscape's map is never held whole at four bytes a pixel. None for a
/// file that cannot be read so.
std::optional<std::vector<Bitmap>> LevelsInStrips(const std::string& file, int width, int height) {
    // Big enough for the blocks to be shared out among threads, and whole blocks and pairs of rows.
    constexpr int stripRows = 512;
    PngRows rows(file);
    if (!rows.Readable() || rows.Width() != width || rows.Height() != height || width % 4 != 0 || height % 4 != 0)
        return {};
    Bitmap largest{width, height, std::vector<std::uint8_t>(BlockBytes(width, height))};
    Bitmap next{width / 2, height / 2, std::vector<std::uint8_t>(static_cast<size_t>(width / 2) * (height / 2) * 4)};
    Bitmap strip{width, 0};
    for (int top = 0; top < height; top += stripRows) {
        strip.height = std::min(stripRows, height - top);
        strip.rgba.resize(static_cast<size_t>(width) * strip.height * 4);
        for (int row = 0; row < strip.height; ++row)
            if (!rows.Next(strip.rgba.data() + static_cast<size_t>(row) * width * 4)) return {};
        const std::vector<std::uint8_t> blocks = Blocks(strip);
        std::ranges::copy(blocks, largest.rgba.begin() + static_cast<std::ptrdiff_t>(BlockBytes(width, top)));
        const Bitmap half = HalfOf(strip);
        std::ranges::copy(half.rgba, next.rgba.begin() + static_cast<std::ptrdiff_t>(top / 2) * next.width * 4);
    }
    std::vector<Bitmap> levels = Levels(std::move(next), true, true);
    levels.insert(levels.begin(), std::move(largest));
    return levels;
}

/// A file's levels as the device keeps them. An opaque picture kept in blocks is read in strips; one of which the
/// device leaves out the largest level is read at half its size, as that level's mean of four pixels is the next. So a
/// landscape's map is never held at four bytes a pixel, 16 MiB, while its scene loads. A level left out stays, without
/// pixels, in its place.
std::vector<Bitmap> LevelsOfFile(const std::string& file, int width, int height, bool opaque, bool blocks) {
    if (opaque && blocks && LevelsLeftOut(width, height) == 0)
        if (std::optional<std::vector<Bitmap>> levels = LevelsInStrips(file, width, height)) return std::move(*levels);
    if (!opaque || LevelsLeftOut(width, height) == 0) return Levels(ReadPng(file), true, blocks);
    std::vector<Bitmap> levels = Levels(ReadPngHalved(file), true, blocks);
    levels.insert(levels.begin(), Bitmap{width, height});
    return levels;
}

}  // namespace

int LevelsLeftOut(int width, int height) {
    const int largestSide = Graphics::ByQuality(1536, 1 << 14, 1 << 14);
    int level = 0;
    while (std::max(width, height) >> level > largestSide) ++level;
    return level;
}

Coverage CoverageOf(const Bitmap& picture) {
    // Blocks of half a cell that hold a pixel which is not clear; a cell shows if any block within half a cell of it
    // does. Filtering at up to four pixels of the picture to one reads no further than six pixels from a point.
    constexpr int block = Coverage::Cell / 2;
    const int blockColumns = (picture.width + block - 1) / block, blockRows = (picture.height + block - 1) / block;
    std::vector<bool> blocks(static_cast<size_t>(blockColumns) * blockRows);
    bool clearAnywhere = false;
    for (int y = 0; y < picture.height; ++y) {
        const std::uint8_t* pixel = picture.At(0, y);
        for (int x = 0; x < picture.width; ++x, pixel += 4) {
            if (pixel[3] == 0)
                clearAnywhere = true;
            else
                blocks[static_cast<size_t>(y / block) * blockColumns + x / block] = true;
        }
    }
    Coverage coverage{(picture.width + Coverage::Cell - 1) / Coverage::Cell,
                      (picture.height + Coverage::Cell - 1) / Coverage::Cell};
    if (!clearAnywhere) return coverage;
    coverage.shows.resize(static_cast<size_t>(coverage.columns) * coverage.rows);
    for (int row = 0; row < coverage.rows; ++row)
        for (int column = 0; column < coverage.columns; ++column) {
            bool shows = false;
            for (int y = std::max(2 * row - 1, 0); y <= std::min(2 * row + 2, blockRows - 1) && !shows; ++y)
                for (int x = std::max(2 * column - 1, 0); x <= std::min(2 * column + 2, blockColumns - 1); ++x)
                    shows = shows || blocks[static_cast<size_t>(y) * blockColumns + x];
            coverage.shows[static_cast<size_t>(row) * coverage.columns + column] = shows;
        }
    return coverage;
}

Rect ShownPartOf(std::span<const Bitmap> levels) {
    // Smoothing reads the two pixels of a level nearest to a point along each side, so a point reads a pixel that is
    // not clear from up to one and a half of that level's pixels from its near edge. Four pixels of the picture to
    // one of the screen read no level beyond the third.
    float left = 1, top = 1, right = 0, bottom = 0;
    for (const Bitmap& level : levels.first(std::min<size_t>(levels.size(), 3))) {
        const float across = static_cast<float>(level.width), down = static_cast<float>(level.height);
        for (int y = 0; y < level.height; ++y) {
            const std::uint8_t* pixel = level.At(0, y);
            for (int x = 0; x < level.width; ++x, pixel += 4)
                if (pixel[3] != 0) {
                    left = std::min(left, (static_cast<float>(x) - 0.5f) / across);
                    right = std::max(right, (static_cast<float>(x) + 1.5f) / across);
                    top = std::min(top, (static_cast<float>(y) - 0.5f) / down);
                    bottom = std::max(bottom, (static_cast<float>(y) + 1.5f) / down);
                }
        }
    }
    if (right <= left || bottom <= top) return {0, 0, 0, 0};
    left = std::max(left, 0.0f);
    top = std::max(top, 0.0f);
    return {left, top, std::min(right, 1.0f) - left, std::min(bottom, 1.0f) - top};
}

void DecodePicturesAhead(bool on) { windowsOpen += on ? 1 : -1; }

void DeviceReadsBlocks(bool readable) { blocksReadable = readable; }

std::vector<Bitmap> Levels(Bitmap picture, bool mipmapped, bool blocks) {
    std::vector<Bitmap> levels;
    levels.push_back(std::move(picture));
    std::vector<std::uint8_t>& rgba = levels[0].rgba;
    for (size_t i = 0; i < rgba.size(); i += 4)
        if (const int alpha = rgba[i + 3]; alpha != 255)
            for (size_t channel = i; channel < i + 3; ++channel) rgba[channel] = (rgba[channel] * alpha + 127) / 255;
    // Each level goes into blocks as soon as the next one has been made from it, so that a landscape's map, 16 MiB
    // at four bytes a pixel, is not held beside all its smaller levels.
    for (size_t level = 0;; ++level) {
        const bool last = !mipmapped || (levels[level].width == 1 && levels[level].height == 1);
        if (!last) levels.push_back(HalfOf(levels[level]));
        if (blocks) levels[level].rgba = Blocks(levels[level]);
        if (last) return levels;
    }
}

std::vector<Bitmap> Texture::Storage::TakeLevels() {
    std::vector<Bitmap> levels;
    if (ahead.valid()) {
        // A file that cannot be read is not tried again: it shows as the blank picture.
        Guard(nullptr, "loading a picture", [&] { levels = ahead.get(); });
        if (levels.empty() || levels[0].width != bitmap.width || levels[0].height != bitmap.height) {
            levels.clear();
            file.clear();
        } else if (levels[0].rgba.empty() && LevelsLeftOut(bitmap.width, bitmap.height) == 0) {
            levels.clear();  // read at Low, wanted whole since
        }
    }
    if (levels.empty() && mipmapped && opaque && !file.empty() && bitmap.rgba.empty() &&
        (LevelsLeftOut(bitmap.width, bitmap.height) > 0 || InBlocks())) {
        Guard(nullptr, "loading a picture",
              [&] { levels = LevelsOfFile(file, bitmap.width, bitmap.height, opaque, InBlocks()); });
        if (levels.empty()) file.clear();
    }
    // The pixels of a file are let go once they are on the device, and read again if they are wanted.
    if (levels.empty()) levels = Levels(file.empty() ? Pixels() : std::move(Pixels()), mipmapped, InBlocks());
    // Larger pictures are the landscapes' own, which are clear nowhere.
    if (!file.empty() && mipmapped && std::max(bitmap.width, bitmap.height) <= 1024) {
        coverage = CoverageOf(levels[0]);
        // Only effects' pictures, which are small, are drawn trimmed to their part that shows.
        if (!coverage.shows.empty() && std::max(bitmap.width, bitmap.height) <= 256) shownPart = ShownPartOf(levels);
    }
    return levels;
}

bool Texture::Storage::InBlocks() {
    // The landscapes' colour maps, the only pictures over 1024 pixels a side, are kept in blocks above Low: a quarter
    // of the memory, for some 10% more of the renderer's processor time at High. Low, which is short of processor
    // time rather than memory, keeps them at 16 bits from half their size.
    if (!blocks)
        blocks = blocksReadable && sixteenBits && mipmapped && !file.empty() &&
                 std::max(bitmap.width, bitmap.height) > 1024 && Graphics::settings->quality != Quality::Low;
    return *blocks;
}

Bitmap& Texture::Storage::Pixels() {
    if (!bitmap.rgba.empty()) return bitmap;
    ahead = {};
    const size_t bytes = static_cast<size_t>(bitmap.width) * bitmap.height * (alphaOnly ? 1 : 4);
    if (!file.empty() && !alphaOnly) Guard(nullptr, "loading a picture", [&] { bitmap.rgba = ReadPng(file).rgba; });
    if (bitmap.rgba.size() != bytes) {
        // Clear white, which is nothing at all once alpha is multiplied in.
        bitmap.rgba.assign(bytes, alphaOnly ? 0 : 255);
        for (size_t alpha = 3; alpha < bytes && !alphaOnly; alpha += 4) bitmap.rgba[alpha] = 0;
    }
    return bitmap;
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    const std::string file = Paths::Content(path);
    const PngHeader header = ReadPngHeader(file);
    auto texture = std::make_shared<Texture>(header.width, header.height);
    texture->storage->file = file;
    texture->storage->mipmapped = true;
    texture->storage->sixteenBits = header.redBits <= 5 && header.greenBits <= 6 && header.blueBits <= 5;
    texture->storage->opaque = header.opaque;
    return texture;
}

void Texture::Prefetch() const {
    Storage& picture = *storage;
    if (windowsOpen == 0 || picture.file.empty() || picture.uploaded || picture.ahead.valid() ||
        !picture.bitmap.rgba.empty())
        return;
    // The largest pictures, which take longest, go first.
    picture.ahead =
        Workers::Run([file = picture.file, width = width, height = height, opaque = picture.opaque,
                      blocks = picture.InBlocks()] { return LevelsOfFile(file, width, height, opaque, blocks); },
                     width * height >= 1 << 20);
}

void Texture::ForgetPrefetch() const {
    if (!storage->uploaded) storage->ahead = {};
}

void Texture::KeepOnDevice(bool kept) const { storage->keptOnDevice = kept || storage->file.empty(); }

Texture::Texture(int width, int height) : width(width), height(height), storage(std::make_unique<Storage>()) {
    if (width <= 0 || height <= 0) throw std::runtime_error("a picture needs a width and a height");
    storage->bitmap = {width, height};
}

Texture::~Texture() = default;

void Texture::Write(int x, int y, int areaWidth, int areaHeight, std::span<const std::uint8_t> rgba) {
    if (x < 0 || y < 0 || areaWidth < 0 || areaHeight < 0 || areaWidth > width - x || areaHeight > height - y ||
        rgba.size() < static_cast<size_t>(areaWidth) * areaHeight * 4)
        throw std::runtime_error("the area to write does not fit its picture");
    Bitmap& bitmap = storage->Pixels();
    if (storage->alphaOnly)
        for (int row = 0; row < areaHeight; ++row)
            for (int column = 0; column < areaWidth; ++column)
                bitmap.rgba[(y + row) * width + x + column] = rgba[(row * areaWidth + column) * 4 + 3];
    else
        for (int row = 0; row < areaHeight; ++row)
            std::copy_n(rgba.begin() + row * areaWidth * 4, areaWidth * 4,
                        bitmap.rgba.begin() + ((y + row) * width + x) * 4);
    storage->file.clear();
    storage->staleFrom = storage->staleTo == 0 ? y : std::min(storage->staleFrom, y);
    storage->staleTo = std::max(storage->staleTo, y + areaHeight);
}

const Texture& SoftSpot() {
    static const auto spot = [] {
        constexpr int side = 64;
        auto texture = std::make_unique<Texture>(side, side);
        texture->GetStorage().mipmapped = true;
        Bitmap& bitmap = texture->GetStorage().bitmap;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const float inside = Clamp01(1 - SqrLength(Vec2(x, y) * (2.0f / (side - 1)) - 1.0f));
                const auto alpha = static_cast<std::uint8_t>(255 * inside * inside * inside);
                bitmap.rgba.insert(bitmap.rgba.end(), {255, 255, 255, alpha});
            }
        return texture;
    }();
    return *spot;
}

}  // namespace talvoran
