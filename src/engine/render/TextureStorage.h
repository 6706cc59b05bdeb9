#pragma once

#include <future>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"

namespace talvoran {

/// Which squares of a picture show anything at all, and so which parts of it a flat drawing must cover: the rest is
/// clear in every level that a drawing at up to four pixels of the picture to one of the screen reads.
struct Coverage {
    static constexpr int Cell = 16;  ///< pixels of the picture a side
    int columns = 0, rows = 0;
    std::vector<bool> shows;  ///< row by row from the top; empty where the picture is clear nowhere

    bool Shows(int column, int row) const { return shows[static_cast<size_t>(row) * columns + column]; }
};

/// Of a picture whose alpha is multiplied in.
Coverage CoverageOf(const Bitmap& picture);

/// The smallest rectangle of a mipmapped picture, with its alpha multiplied in, outside which each of its levels that
/// a drawing at up to four pixels of the picture to one of the screen reads is clear, smoothing included: drawn no
/// further than that, such a drawing shows the same. As a share of the picture's sides, from its top left; the whole
/// picture where it is clear nowhere.
Rect ShownPartOf(std::span<const Bitmap> levels);

struct Texture::Storage {
    /// A file is decoded only here, so a run without a window never pays for its pictures.
    Bitmap& Pixels();
    /// What the graphics device takes: the picture with its alpha multiplied in and, when it is mipmapped, each
    /// smaller level down to 1x1. Those of a file may have been made ahead.
    std::vector<Bitmap> TakeLevels();

    Bitmap bitmap;           ///< without pixels until they are asked for; an alpha-only one has one byte a pixel
    std::string file;        ///< where they come from, unless they are written in code
    bool mipmapped = false;  ///< false for pictures that keep changing
    /// For white shapes such as letters: only the alpha of what is written is kept, one byte a pixel, and the device
    /// reads it into all four channels, which is white with its alpha multiplied in.
    bool alphaOnly = false;
    /// Kept on the device at 5, 6 and 5 bits, for an opaque file whose maker says that it loses nothing so.
    bool sixteenBits = false;
    bool opaque = false;  ///< a file's picture without alpha
    /// Whether its levels are made as the device's blocks (see `Blocks`): decided once, when they are first decoded
    /// ahead or first wanted, so that the device and the levels agree.
    bool InBlocks();
    std::optional<bool> blocks;
    /// The rows written since the last upload.
    int staleFrom = 0;
    int staleTo = 0;
    /// Tells whoever holds a copy on the graphics device when the picture has gone.
    std::shared_ptr<const void> life = std::make_shared<char>();
    /// A file's levels, made on a worker while the scene loads.
    std::future<std::vector<Bitmap>> ahead;
    bool uploaded = false;  ///< to a graphics device, at least once
    /// False for a file's picture drawn only now and then: its copy on the device goes once it is no longer drawn.
    bool keptOnDevice = true;
    /// Of a file's picture of up to 1024 pixels a side, from when its levels are made.
    Coverage coverage;
    /// Of a file's picture of up to 256 pixels a side, from when its levels are made; until then, and for others, the
    /// whole picture.
    Rect shownPart{0, 0, 1, 1};
};

/// How many of a mipmapped picture's largest levels the device leaves out: only the landscapes' colour maps are large
/// enough to lose any, and only at Low, where the land is drawn coarser and nearer, so half of theirs shows as much.
int LevelsLeftOut(int width, int height);

/// Lets `Texture::Prefetch` decode ahead, while a window is open.
void DecodePicturesAhead(bool on);
/// Whether the graphics device reads pictures in blocks.
void DeviceReadsBlocks(bool readable);

/// The picture with its alpha multiplied in, so that filtering leaves no dark fringes, and, when `mipmapped`, each
/// level below it: every pixel the average of four, down to 1x1. With `blocks`, each level's bytes are its blocks.
std::vector<Bitmap> Levels(Bitmap picture, bool mipmapped, bool blocks = false);

/// A white spot that fades to its rim: sparks, glows and particles without a picture of their own.
const Texture& SoftSpot();

}  // namespace talvoran
