#pragma once

#include "engine/math/Math.h"

namespace talvoran {

class SpriteNode;
template <class T>
class Type;

/// A size and a place on the screen, whatever its resolution.
struct UIScreenPosition {
    enum class Orientation { CENTERED, UPPER_LEFT, UPPER_RIGHT, LOWER_LEFT, LOWER_RIGHT, LEFT, RIGHT };
    enum class SizeProportion { PIXELS, SCREEN_PROP, HIGTH_PROP_SQUARE, WIDTH_PROP_SQUARE };

    Orientation orientation = Orientation::CENTERED;
    SizeProportion sizeProportion = SizeProportion::PIXELS;
    Rect position;  ///< x and y in percent of the screen, inward from the anchored sides
    bool respectSafeArea = true;

    void SetSizeAndPosition(SpriteNode& sprite) const;
    void SetSize(SpriteNode& sprite) const;
    void SetPosition(SpriteNode& sprite) const;
    /// Pixels from the top left. Its left edge lies at the anchor, also where that is the right side or the centre.
    Rect GetRect() const;

    static void Describe(Type<UIScreenPosition>& type);

private:
    Vec2 Size() const;
    Vec2 GetPositionPercentage() const;
};

}  // namespace talvoran
