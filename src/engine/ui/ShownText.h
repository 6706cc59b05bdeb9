#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Object.h"

namespace talvoran {

/// A text that the player can read now, for tests that play by what is on the screen.
struct ShownText {
    std::string text;    ///< without its markup
    Vec2 center;         ///< pixels from the bottom left
    Ref<Object> object;  ///< absent in the immediate GUI
};

/// Fainter than this, a text does not count as shown.
inline constexpr float ReadableAlpha = 0.05f;

std::vector<ShownText> WorldTexts();
std::vector<ShownText> CanvasTexts();
std::vector<ShownText> SpriteTexts();
std::vector<ShownText> ImmediateGuiTexts();

}  // namespace talvoran
