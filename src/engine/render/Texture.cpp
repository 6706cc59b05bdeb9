#include <algorithm>
#include <stdexcept>

#include "engine/math/Math.h"
#include "engine/render/TextureStorage.h"
#include "engine/system/Paths.h"

namespace talvoran {

std::shared_ptr<Texture> Texture::Load(const std::string& path) { return MakeTexture(ReadPng(Paths::Content(path))); }

Texture::Texture(int width, int height) : width(width), height(height), storage(std::make_unique<Storage>()) {
    if (width <= 0 || height <= 0) throw std::runtime_error("a picture needs a width and a height");
    storage->bitmap = {width, height, std::vector<std::uint8_t>(static_cast<size_t>(width) * height * 4, 255)};
    for (size_t alpha = 3; alpha < storage->bitmap.rgba.size(); alpha += 4) storage->bitmap.rgba[alpha] = 0;
}

Texture::~Texture() = default;

void Texture::Write(int x, int y, int areaWidth, int areaHeight, std::span<const std::uint8_t> rgba) {
    if (x < 0 || y < 0 || areaWidth < 0 || areaHeight < 0 || areaWidth > width - x || areaHeight > height - y ||
        rgba.size() < static_cast<size_t>(areaWidth) * areaHeight * 4)
        throw std::runtime_error("the area to write does not fit its picture");
    for (int row = 0; row < areaHeight; ++row)
        std::copy_n(rgba.begin() + row * areaWidth * 4, areaWidth * 4,
                    storage->bitmap.rgba.begin() + ((y + row) * width + x) * 4);
    storage->staleFrom = storage->staleTo == 0 ? y : std::min(storage->staleFrom, y);
    storage->staleTo = std::max(storage->staleTo, y + areaHeight);
}

std::shared_ptr<Texture> MakeTexture(Bitmap bitmap) {
    auto texture = std::make_shared<Texture>(bitmap.width, bitmap.height);
    texture->GetStorage().bitmap = std::move(bitmap);
    texture->GetStorage().mipmapped = true;
    return texture;
}

const Texture& SoftSpot() {
    static const auto spot = [] {
        constexpr int side = 64;
        Bitmap bitmap{side, side};
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const float inside = Clamp01(1 - SqrLength(Vec2(x, y) * (2.0f / (side - 1)) - 1.0f));
                const auto alpha = static_cast<std::uint8_t>(255 * inside * inside * inside);
                bitmap.rgba.insert(bitmap.rgba.end(), {255, 255, 255, alpha});
            }
        return MakeTexture(std::move(bitmap));
    }();
    return *spot;
}

}  // namespace talvoran
