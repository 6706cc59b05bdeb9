#include <algorithm>
#include <stdexcept>

#include "engine/math/Math.h"
#include "engine/render/TextureStorage.h"
#include "engine/scene/Guard.h"
#include "engine/system/Paths.h"

namespace talvoran {

Bitmap& Texture::Storage::Pixels() {
    if (!bitmap.rgba.empty()) return bitmap;
    const size_t bytes = static_cast<size_t>(bitmap.width) * bitmap.height * 4;
    if (!file.empty()) Guard(nullptr, "loading a picture", [&] { bitmap.rgba = ReadPng(file).rgba; });
    if (bitmap.rgba.size() != bytes) {
        bitmap.rgba.assign(bytes, 255);
        for (size_t alpha = 3; alpha < bytes; alpha += 4) bitmap.rgba[alpha] = 0;
    }
    return bitmap;
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    const std::string file = Paths::Content(path);
    const Bitmap header = ReadPngHeader(file);
    auto texture = std::make_shared<Texture>(header.width, header.height);
    texture->storage->file = file;
    texture->storage->mipmapped = true;
    return texture;
}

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
