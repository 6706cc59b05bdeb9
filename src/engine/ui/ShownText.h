#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Object.h"

namespace talvoran {

/// A text that the player can read now, for tests that play by what is on the screen.
struct ShownText {
    std::string text;    ///< without its markup
    Vec2 center;         ///< pixels from the bottom left, of what is seen of it
    Ref<Object> object;  ///< absent in the immediate GUI

    // How it is set, for tests that look for texts that do not fit. Rectangles are pixels from the bottom left, before
    // any mask or the screen's edge cuts them; those of texts in the world are as the main camera sees them.
    Rect letters;             ///< where its letters stand
    Rect box;                 ///< where they were meant to stay: the text's own rectangle, or its wrapping width
    bool splitsWord = false;  ///< a word was broken for want of room
    std::u32string missing;   ///< characters that show as empty boxes
};

/// Fainter than this, a text does not count as shown.
inline constexpr float ReadableAlpha = 0.05f;

std::vector<ShownText> WorldTexts();
std::vector<ShownText> CanvasTexts();
std::vector<ShownText> SpriteTexts();
std::vector<ShownText> ImmediateGuiTexts();

}  // namespace talvoran
