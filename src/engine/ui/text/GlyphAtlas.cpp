#include "engine/ui/text/GlyphAtlas.h"

#include <algorithm>
#include <unordered_map>

#include "engine/render/Texture.h"
#include "engine/scene/Phase.h"
#include "engine/system/PerRun.h"

namespace talvoran::GlyphAtlas {
namespace {

constexpr int kPageSize = 1024;
constexpr int kMaxPages = 8;
constexpr int kLargestSize = 192;
constexpr int kGrowSteps = 2;  ///< per pixel
constexpr int kGap = 2;        ///< pixels between glyphs; each is drawn with half of them, for its soft edge

/// Fills each page shelf by shelf.
struct Atlas {
    std::unordered_map<std::uint64_t, Entry> entries;
    std::shared_ptr<Texture> page;
    int pageCount = 0;
    int x = 0, y = 0, shelfHeight = 0;

    Entry Add(const fonts::Bitmap& bitmap) {
        if (bitmap.coverage.empty()) return {};
        MakeRoom(bitmap.width + kGap, bitmap.height + kGap);
        std::vector<std::uint8_t> rgba(bitmap.coverage.size() * 4, 255);
        for (size_t i = 0; i < bitmap.coverage.size(); ++i) rgba[i * 4 + 3] = bitmap.coverage[i];
        page->Write(x + kGap / 2, y + kGap / 2, bitmap.width, bitmap.height, rgba);

        const Vec2 size(bitmap.width + kGap, bitmap.height + kGap);
        const Entry entry{page,
                          {float(bitmap.left - kGap / 2), float(-bitmap.top - kGap / 2), size.x, size.y},
                          {float(x) / kPageSize, float(y) / kPageSize, size.x / kPageSize, size.y / kPageSize}};
        x += bitmap.width + kGap;
        shelfHeight = std::max(shelfHeight, bitmap.height + kGap);
        return entry;
    }

    void MakeRoom(int width, int height) {
        if (x + width > kPageSize) {
            y += shelfHeight;
            x = shelfHeight = 0;
        }
        if (!page || y + height > kPageSize) {
            page = std::make_shared<Texture>(kPageSize, kPageSize);
            ++pageCount;
            x = y = shelfHeight = 0;
        }
    }
};

PerRun<Atlas> atlas;

// Between frames nothing is waiting to be drawn from the old pages.
const PhaseHook startingOver(Phase::Input, [] {
    if (atlas->pageCount > kMaxPages) *atlas = {};
});

}  // namespace

int SizeFor(float pixels) {
    const int size = Clamp(RoundToInt(pixels), 1, kLargestSize);
    const int step = size <= 48 ? 1 : size <= 96 ? 4 : 16;
    return (size + step - 1) / step * step;
}

const Entry& Find(const fonts::Glyph& glyph, int pixelSize, float grow) {
    const int growSteps = Clamp(CeilToInt(grow * kGrowSteps), 0, 63);
    const std::uint64_t key = std::uint64_t(glyph.index) << 32 | glyph.face << 24 | growSteps << 16 | pixelSize;
    const auto [place, isNew] = atlas->entries.try_emplace(key);
    if (isNew) place->second = atlas->Add(fonts::Rasterize(glyph, pixelSize, float(growSteps) / kGrowSteps));
    return place->second;
}

}  // namespace talvoran::GlyphAtlas
