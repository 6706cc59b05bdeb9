/*
 * Small helpers for text, screen rectangles, ranges and timed effects. The rectangle functions
 * build on one another, from percentages to pixels, then to a square, then to a square measured
 * from the right. The routines wait across frames, and BlinkRoutine relies on the lifetime of a
 * Highlight to put the graphic back.
 */
#include "game/app/Utilities.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/system/Format.h"
#include "engine/system/Screen.h"
#include "engine/system/Utf8.h"
#include "engine/ui/canvas/Graphic.h"

namespace talvoran {

namespace {

/// Gives a graphic another colour and size for as long as it lives.
class Highlight {
public:
    // The old colour and scale are saved by the initialisers, before Set changes them.
    Highlight(Graphic& target, Color flash, float growth)
        : graphic(target), color(target.color), scale(target.Owner().LocalScale()) {
        Set(flash, scale * growth);
    }
    // A copy would restore the graphic a second time when it died, perhaps in the middle of
    // another flash.
    Highlight(const Highlight&) = delete;
    ~Highlight() { Set(color, scale); }

private:
    void Set(Color newColor, Vec3 newScale) const {
        // The graphic may be destroyed during a flash, and then there is nothing to restore.
        if (!graphic) return;
        graphic->color = newColor;
        graphic->Owner().SetLocalScale(newScale);
    }

    Ref<Graphic> graphic;
    Color color;
    Vec3 scale;
};

}  // namespace

std::string ToGameCurrencyString(int amount, bool includeDollarSign) {
    return (includeDollarSign ? "$" : "") + ToText(amount, "N0");
}

std::string ToTitle(std::string_view text) {
    std::u32string title = Utf8::Decode(Utf8::ToLower(text));
    const std::u32string capitals = Utf8::Decode(Utf8::ToUpper(text));
    // A letter is a capital at the start or when trimming the character before it leaves nothing:
    // "air FORCE" becomes "Air Force".
    for (std::size_t i = 0; i < title.size(); ++i)
        if (i == 0 || Utf8::Trim(Utf8::Encode(title.substr(i - 1, 1))).empty()) title[i] = capitals[i];
    return Utf8::Encode(title);
}

void DestroyAllChildren(const Object& parent) {
    for (const Ref<Object>& child : parent.Children()) child->Destroy();
}

// Its own inverse: on a screen 1080 high, 100 becomes 980 and 980 becomes 100.
Vec2 InvertedScreenY(Vec2 v) { return {v.x, Screen::Size().y - v.y}; }

Rect RectUtility::PropToRect(const Rect& prop) { return PropToRect(prop, {0, 0, Screen::Size().x, Screen::Size().y}); }

Rect RectUtility::PropToRect(const Rect& prop, const Rect& reference) {
    return {prop.x * reference.width / 100, prop.y * reference.height / 100, prop.width * reference.width / 100,
            prop.height * reference.height / 100};
}

Rect RectUtility::PropToRectHSqr(const Rect& prop) {
    Rect rect = PropToRect(prop);
    rect.width = rect.height;
    return rect;
}

Rect RectUtility::PropToRect_RightHSqr(const Rect& prop) {
    Rect rect = PropToRectHSqr(prop);
    // With a screen 1920 wide, a square of 100 placed 20 from the right starts at 1800.
    rect.x = Screen::Size().x - rect.x - rect.width;
    return rect;
}

void FloatRange::Expand(float value) {
    FromValue = std::min(FromValue, value);
    ToValue = std::max(ToValue, value);
}

Routine BlinkRoutine(Ref<Graphic> graphic, Color color, int blinkTimes, float blinkDelay, float scale) {
    for (int i = 0; i < blinkTimes; ++i) {
        {
            // The inner braces end the highlight before the second wait, which is what makes the
            // unlit half of the blink.
            const Highlight highlight(*graphic, color, scale);
            co_await Seconds(blinkDelay);
        }
        co_await Seconds(blinkDelay);
    }
}

// Ends at once if nothing is playing, and also when the animator is destroyed, as the reference is
// tested again each frame.
Routine WaitForAnimation(Ref<Animator> animation) {
    while (animation && animation->IsPlaying()) co_await NextFrame();
}

}  // namespace talvoran
