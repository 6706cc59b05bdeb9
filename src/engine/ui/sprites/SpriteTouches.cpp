// Hands the fingers to the buttons and scrollers of the sprite layers.

#include <algorithm>
#include <map>

#include "engine/input/Input.h"
#include "engine/scene/Phase.h"
#include "engine/system/Screen.h"
#include "engine/ui/sprites/SpriteLayer.h"
#include "engine/ui/sprites/SpriteScroller.h"

namespace talvoran {
namespace {

constexpr float ScrollThreshold = 10;  ///< pixels that a finger travels before it scrolls
constexpr float PixelsPerNotch = 90;

/// An item of a scroller is touched only where the scroller is.
bool IsTouched(const SpriteNode& node, Vec2 screenPoint) {
    // Flips y for the hit tests: on a screen 1080 high, a y of 100 becomes 980.
    const Vec2 point(screenPoint.x, float(Screen::Height()) - screenPoint.y);
    for (Ref<SpriteNode> above = node.parent; above; above = above->parent)
        if (above.As<SpriteScroller>() && !above->HitTest(point)) return false;
    return node.HitTest(point);
}

template <class Node>
Ref<Node> Foremost(Vec2 screenPoint) {
    List<Ref<SpriteNode>> shown = SpriteLayer::AllShown();
    // Reversed, so that the last match in the list of shown nodes wins.
    std::ranges::reverse(shown);
    for (const Ref<SpriteNode>& node : shown)
        if (node.As<Node>() && IsTouched(*node, screenPoint)) return node.As<Node>();
    return {};
}

/// What one finger has taken hold of.
class Grip {
public:
    explicit Grip(Vec2 point)
        : button(SpriteLayer::ButtonAt(point)), scroller(Foremost<SpriteScroller>(point)), start(point) {
        // Scrolling to the present place moves nothing but sets the speed to 0, so a touch stops a
        // coasting row.
        if (scroller) scroller->ScrollTo(scroller->Scroll());
        if (!button) return;
        button->pressed = true;
        button->onTouchDown(button);
    }

    void Follow(const Touch& touch) {
        // Stays set once reached, even if the finger comes back. A touch that starts at x 200
        // scrolls from 210 on, by each update's movement; the travel before that is not made up.
        scrolling |= scroller && std::abs(touch.position.x - start.x) >= ScrollThreshold;
        if (scrolling && scroller) scroller->Drag(touch.movement.x);
        if (!button) return;
        // Scrolling takes the press away from the button for good, so lifting the finger after a
        // scroll does not count as a tap. This must precede the check for Ended, which relies on
        // the final position.
        button->pressed = !scrolling && button->IsShown() && IsTouched(*button, touch.position);
        if (touch.phase == TouchPhase::Ended && button->pressed) button->onTouchUpInside(button);
    }

    void LetGo() const {
        if (button) button->pressed = false;
        if (scroller) scroller->Release();
    }

private:
    Ref<SpriteButton> button;
    Ref<SpriteScroller> scroller;
    Vec2 start;
    bool scrolling = false;
};

PerRun<std::map<int, Grip>> grips;

// Drops stale grips, then starts or continues one for each touch, then applies the wheel.
void HandOutTouches() {
    // A finger that begins again under a known id also ends its old grip. Otherwise emplace would
    // keep that grip, with its old button and start. A touch that vanishes without Ended is let go
    // with no onTouchUpInside.
    std::erase_if(*grips, [](const auto& entry) {
        const std::span<const Touch> touches = Input::Touches();
        const auto touch = std::ranges::find(touches, entry.first, &Touch::fingerId);
        const bool gone = touch == touches.end() || touch->phase == TouchPhase::Began;
        if (gone) entry.second.LetGo();
        return gone;
    });
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began)
            grips->emplace(touch.fingerId, touch.position);
        else if (const auto grip = grips->find(touch.fingerId); grip != grips->end())
            grip->second.Follow(touch);
    }
    if (Input::Wheel() == 0) return;
    // Two notches move a row from -200 to -20; ScrollTo clamps the result and ends any coasting.
    if (const Ref<SpriteScroller> scroller = Foremost<SpriteScroller>(Input::PointerPosition()))
        scroller->ScrollTo(scroller->Scroll() + Input::Wheel() * PixelsPerNotch);
}

const PhaseHook handingOut(Phase::Pointer, HandOutTouches, 1);

}  // namespace

Ref<SpriteButton> SpriteLayer::ButtonAt(Vec2 screenPoint) { return Foremost<SpriteButton>(screenPoint); }

}  // namespace talvoran
