/*
 * Keeps each glyph, at the size and outline width it was asked for, in shared pages, so that it is
 * rasterized once. Find looks up a packed key and on a miss has Atlas::Add copy the bitmap into
 * the current page. Pages are never tidied up: when there are too many, the whole atlas is dropped
 * between frames. Entries hold shared ownership of their page, so a page that is full lives on
 * while the next one fills.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include <algorithm>
#include <unordered_map>

#include "engine/render/TextureStorage.h"
#include "engine/scene/Phase.h"
#include "engine/system/PerRun.h"

namespace talvoran::GlyphAtlas {
namespace {

constexpr int PageSize = 512;
constexpr int MaxPages = 32;
constexpr int LargestSize = 192;
constexpr int GrowSteps = 2;  ///< per pixel
constexpr int Gap = 2;        ///< pixels between glyphs; each is drawn with half of them, for its soft edge

/// Fills each page shelf by shelf.
struct Atlas {
    // References to the values survive later insertions in this kind of map, which lets Find hand
    // them out until the atlas is dropped.
    std::unordered_map<std::uint64_t, Entry> entries;
    std::shared_ptr<Texture> page;
    int pageCount = 0;
    int x = 0, y = 0, shelfHeight = 0;

    Entry Add(const fonts::Bitmap& bitmap) {
        if (bitmap.coverage.empty()) return {};
        // May move x and y or change the page, so it has to come before they are read.
        MakeRoom(bitmap.width + Gap, bitmap.height + Gap);
        // White, of which the page keeps only the alpha.
        std::vector<std::uint8_t> rgba(bitmap.coverage.size() * 4, 255);
        for (size_t i = 0; i < bitmap.coverage.size(); ++i) rgba[i * 4 + 3] = bitmap.coverage[i];
        page->Write(x + Gap / 2, y + Gap / 2, bitmap.width, bitmap.height, rgba);

        const Vec2 size(bitmap.width + Gap, bitmap.height + Gap);
        // The rectangle includes half the gap on each side. A 10 by 20 bitmap with left 1 and top
        // 20 gives (0, -21, 12, 22); y is negated because FreeType's top counts upwards.
        Entry entry{page,
                    {float(bitmap.left - Gap / 2), float(-bitmap.top - Gap / 2), size.x, size.y},
                    {float(x) / PageSize, float(y) / PageSize, size.x / PageSize, size.y / PageSize}};
        x += bitmap.width + Gap;
        shelfHeight = std::max(shelfHeight, bitmap.height + Gap);
        return entry;
    }

    void MakeRoom(int width, int height) {
        // At x 505, a glyph 12 wide would end at 517, so a new shelf starts below the tallest
        // glyph of this one.
        if (x + width > PageSize) {
            y += shelfHeight;
            x = shelfHeight = 0;
        }
        if (!page || y + height > PageSize) {
            page = std::make_shared<Texture>(PageSize, PageSize);
            page->GetStorage().alphaOnly = true;
            ++pageCount;
            x = y = shelfHeight = 0;
        }
    }
};

PerRun<Atlas> atlas;

// Between frames nothing is waiting to be drawn from the old pages.
const PhaseHook startingOver(Phase::Input, [] {
    if (atlas->pageCount > MaxPages) *atlas = {};
});

}  // namespace

int SizeFor(float pixels) {
    const int size = Clamp(RoundToInt(pixels), 1, LargestSize);
    // Rounds up to the step: 50 becomes 52 and 100 becomes 112, while sizes up to 48 stay as they
    // are.
    const int step = size <= 48 ? 1 : size <= 96 ? 4 : 16;
    return (size + step - 1) / step * step;
}

const Entry& Find(const fonts::Glyph& glyph, int pixelSize, float grow) {
    // Rounded up to half pixels, and the glyph is rasterized with the rounded value, so equal keys
    // mean equal shapes: 0.7 becomes 2 steps, or 1 pixel. The limit of 63 steps is 31.5 pixels.
    const int growSteps = Clamp(CeilToInt(grow * GrowSteps), 0, 63);
    // Each part has its own bits, which requires a pixelSize below 65536; sizes from SizeFor stay
    // far under that.
    const std::uint64_t key = std::uint64_t(glyph.index) << 32 | glyph.face << 24 | growSteps << 16 | pixelSize;
    const auto [place, isNew] = atlas->entries.try_emplace(key);
    if (isNew) place->second = atlas->Add(fonts::Rasterize(glyph, pixelSize, float(growSteps) / GrowSteps));
    return place->second;
}

}  // namespace talvoran::GlyphAtlas
