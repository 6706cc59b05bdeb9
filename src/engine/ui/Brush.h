#pragma once

#include <optional>

#include "engine/ui/Geometry.h"

namespace talvoran {

class Painter;
class Texture;
struct TextLayout;

/// Where the three kits lie among the overlays. Each adds its own order to its depth.
inline constexpr float SpriteLayerDepth = 500;
inline constexpr float CanvasDepth = 5'000;
inline constexpr float ImmediateGuiDepth = 100'000;

/// Interface art is drawn at twice the size at which a screen of 1280 x 720 shows it.
inline constexpr float ArtPixelsPerUnit = 2;

/// The width of an outline, as a fraction of the font size, in the kits that have no setting for it.
inline constexpr float OutlineShare = 0.07f;

/// A rim around the letters of a text.
struct TextOutline {
    Color color{0, 0, 0, 0};
    float width = 0;  ///< in the units of the font size
};

/// Draws in the coordinates of one flat element, in its colour. Without a picture a shape is plain.
struct Brush {
    Painter& painter;
    Transform2D toScreen;
    Color color;

    /// `uv` is the part of the picture, in fractions from its top left; its first corner lands on `rect.Min()`.
    void Rectangle(const Rect& rect, const Texture* picture = nullptr, const Rect& uv = {0, 0, 1, 1}) const;
    /// With y up. `border` is in pixels of the picture, and keeps its size while the middle stretches.
    void Sliced(const Rect& rect, const Texture& picture, const Insets& border, float pixelsPerUnit,
                std::optional<Rect> shown = {}) const;
    /// The same from the origin, with y down.
    void Picture(Vec2 size, const Texture* picture, const Insets& border = {}) const;
    /// The picture is stretched over `frame`, with y up, and the triangle shows what it covers of it.
    void Triangle(Vec2 a, Vec2 b, Vec2 c, const Texture* picture = nullptr, const Rect& frame = {0, 0, 1, 1}) const;
    /// The origin is the top left of the text's box, and y points down.
    void Letters(const TextLayout& layout, TextOutline outline = {}) const;
};

}  // namespace talvoran
