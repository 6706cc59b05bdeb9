#pragma once

#include "engine/render/Png.h"
#include "engine/render/Texture.h"

namespace talvoran {

struct Texture::Storage {
    /// A file is decoded only here, so a run without a window never pays for its pictures.
    Bitmap& Pixels();

    Bitmap bitmap;           ///< without pixels until they are asked for
    std::string file;        ///< where they come from, unless they are written in code
    bool mipmapped = false;  ///< false for pictures that keep changing
    /// The rows written since the last upload.
    int staleFrom = 0;
    int staleTo = 0;
    /// Tells whoever holds a copy on the graphics device when the picture has gone.
    std::shared_ptr<const void> life = std::make_shared<char>();
};

/// A white spot that fades to its rim: sparks, glows and particles without a picture of their own.
const Texture& SoftSpot();

}  // namespace talvoran
