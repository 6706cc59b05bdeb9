#pragma once

#include "engine/render/Png.h"
#include "engine/render/Texture.h"

namespace talvoran {

struct Texture::Storage {
    Bitmap bitmap;
    bool mipmapped = false;  ///< false for pictures that keep changing
    /// The rows written since the last upload.
    int staleFrom = 0;
    int staleTo = 0;
    /// Tells whoever holds a copy on the graphics device when the picture has gone.
    std::shared_ptr<const void> life = std::make_shared<char>();
};

/// A finished picture, which stays smooth when drawn small.
std::shared_ptr<Texture> MakeTexture(Bitmap bitmap);
/// A white spot that fades to its rim: sparks, glows and particles without a picture of their own.
const Texture& SoftSpot();

}  // namespace talvoran
