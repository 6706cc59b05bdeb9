#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace talvoran {

class Animator;
class Graphic;

namespace MathUtils {
/// The one further from zero; `b` on a tie.
inline float MaxAbs(float a, float b) { return std::abs(a) > std::abs(b) ? a : b; }
}  // namespace MathUtils

/// 40,000 or $40,000.
std::string ToGameCurrencyString(int amount, bool includeDollarSign = false);
/// Capitals after white space, small letters elsewhere.
std::string ToTitle(std::string_view text);
/// At the end of the frame.
void DestroyAllChildren(const Object& parent);

inline Vec2 WithX(Vec2 v, float x) { return {x, v.y}; }
inline Vec2 WithY(Vec2 v, float y) { return {v.x, y}; }
/// Between screen points from the bottom left and from the top left.
Vec2 InvertedScreenY(Vec2 v);

/// From rectangles in percent to pixels.
namespace RectUtility {
Rect PropToRect(const Rect& prop);
/// In percent of the reference's size; its position is not added.
Rect PropToRect(const Rect& prop, const Rect& reference);
/// Square on its height.
Rect PropToRectHSqr(const Rect& prop);
/// Square on its height, and counted from the right edge.
Rect PropToRect_RightHSqr(const Rect& prop);
}  // namespace RectUtility

struct FloatRange {
    float FromValue, ToValue;

    explicit FloatRange(float value = 0) : FromValue(value), ToValue(value) {}
    void Expand(float value);
    float InverseLerp(float value) const { return talvoran::InverseLerp(FromValue, ToValue, value); }
};

/// Flashes a graphic in a colour, enlarged. It is put back also when the routine is cut short.
Routine BlinkRoutine(Ref<Graphic> graphic, Color color, int blinkTimes = 3, float blinkDelay = 0.15f, float scale = 2);
Routine WaitForAnimation(Ref<Animator> animation);

}  // namespace talvoran
