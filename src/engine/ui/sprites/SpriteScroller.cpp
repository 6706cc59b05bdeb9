/*
 * Places items side by side and moves the row by one offset, scroll, which is 0 or less. Drag only
 * shifts that offset; once a frame LateFrame turns the shift into a smoothed speed, or coasts on
 * that speed after release, and Arrange then clamps and places. The clamped offset is kept as
 * lastScroll for measuring the next frame's shift.
 */
#include "engine/ui/sprites/SpriteScroller.h"

#include <algorithm>

namespace talvoran {
namespace {

constexpr float SpeedLeftAfterSecond = 0.05f;
constexpr float SpeedTracking = 15;  ///< per second: how quickly the speed follows the finger

}  // namespace

void SpriteScroller::AddItem(SpriteNode& item) {
    item.parent = this;
    items.push_back(item);
    Arrange();
}

void SpriteScroller::Clear() {
    // The member is emptied first, so the loop walks a list that nothing else refers to.
    for (const Ref<SpriteNode>& item : std::exchange(items, {}))
        if (item) item->Remove();
    ScrollTo(0);
}

void SpriteScroller::ScrollTo(float pixels) {
    scroll = pixels;
    speed = 0;
    Arrange();
}

void SpriteScroller::Drag(float pixels) {
    held = true;
    scroll += pixels;
}

void SpriteScroller::Arrange() {
    // Empty references go first, because Spare and the loop below dereference each item.
    items.RemoveIf([](const Ref<SpriteNode>& item) { return !item; });
    const float spare = Spare();
    const Vec2 side = AnchorPoint(alignment);
    // A spare of -200 allows -200 to 0; a row that fits has only 0.
    scroll = Clamp(scroll, std::min(spare, 0.f), 0.f);
    float x = insets.left + scroll + std::max(spare, 0.f) * side.x;
    for (const Ref<SpriteNode>& item : items) {
        const Vec2 extent = item->Size() * item->scale;
        item->Place(Anchor::TopLeft, {x, insets.top + (size.y - insets.Total().y - extent.y) * side.y});
        x += extent.x + spacing;
    }
}

void SpriteScroller::LateFrame() {
    const float seconds = Time::UnscaledDelta();
    if (!held) {
        // The power makes the decay independent of the frame rate: after half a second about 22%
        // of the speed is left.
        speed *= std::pow(SpeedLeftAfterSecond, seconds);
        if (std::abs(speed) > 1) scroll += speed * seconds;
    } else if (seconds > 0) {
        speed = Lerp(speed, (scroll - lastScroll) / seconds, SpeedTracking * seconds);
    }
    Arrange();
    lastScroll = scroll;
}

float SpriteScroller::Spare() const {
    // The loop takes off one spacing per item, though n items have n - 1 gaps, so one is added
    // first. Three items of 80 with spacing 10 in a width of 300 leave 310 - 270 = 40.
    float spare = size.x - insets.Total().x + (items.empty() ? 0 : spacing);
    for (const Ref<SpriteNode>& item : items) spare -= item->Size().x * item->scale.x + spacing;
    return spare;
}

}  // namespace talvoran
