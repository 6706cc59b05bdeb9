/*
 * Turns an orientation and a rectangle, mostly in percent of the screen, into a sprite's size and
 * place or into a rectangle in pixels. The rectangle's corner is an inward offset from the anchor
 * and its extent is the size. Both results draw on Size and GetPositionPercentage.
 */
#include "game/presentation/hud/UIScreenPosition.h"

#include "engine/scene/Type.h"
#include "engine/system/Screen.h"
#include "engine/ui/sprites/SpriteNode.h"

namespace talvoran {

namespace {

Anchor AnchorOf(UIScreenPosition::Orientation orientation) {
    using enum Anchor;
    // Indexed by the value of Orientation, so the order here has to match that of the enum.
    constexpr Anchor anchors[] = {Center, TopLeft, TopRight, BottomLeft, BottomRight, Left, Right};
    return anchors[int(orientation)];
}

}  // namespace

void UIScreenPosition::Describe(Type<UIScreenPosition>& type) {
    type.Field<&UIScreenPosition::orientation>()
        .Field<&UIScreenPosition::sizeProportion>()
        .Field<&UIScreenPosition::position>()
        .Field<&UIScreenPosition::respectSafeArea>();
}

Vec2 UIScreenPosition::Size() const {
    // On a screen of 1000 by 800, an extent of 10 by 20 gives 100 by 160, or a square of 160 or
    // 100 by the chosen side. The default case takes 10 by 20 unscaled.
    const Vec2 ofScreen = position.Size() * Screen::Size() * 0.01f;
    switch (sizeProportion) {
        case SizeProportion::SCREEN_PROP: return ofScreen;
        case SizeProportion::HIGTH_PROP_SQUARE: return Vec2(ofScreen.y);
        case SizeProportion::WIDTH_PROP_SQUARE: return Vec2(ofScreen.x);
        default: return position.Size();
    }
}

/// The offset from the anchor, as fractions of the screen to the right and down.
Vec2 UIScreenPosition::GetPositionPercentage() const {
    const Vec2 anchor = AnchorPoint(AnchorOf(orientation));
    const bool right = anchor.x == 1;
    Vec2 offset = position.Min() * 0.01f;
    if (respectSafeArea) {
        const Rect safe = Screen::SafeArea();
        // The margin comes from the side the anchor is on, and only the horizontal one is added.
        offset.x += (right ? Screen::Size().x - safe.Max().x : safe.x) / Screen::Size().x;
    }
    if (orientation == Orientation::LEFT || orientation == Orientation::RIGHT) offset.y = 0;
    // Offsets point inward, so they turn negative at the right and the bottom. At the right, 5
    // percent plus a safe margin of 40 pixels on a width of 1000 gives -0.09.
    return offset * Vec2(right ? -1 : 1, anchor.y == 1 ? -1 : 1);
}

void UIScreenPosition::SetSizeAndPosition(SpriteNode& sprite) const {
    SetSize(sprite);
    SetPosition(sprite);
}

void UIScreenPosition::SetSize(SpriteNode& sprite) const { sprite.size = Size(); }

void UIScreenPosition::SetPosition(SpriteNode& sprite) const {
    sprite.PlaceRelative(AnchorOf(orientation), GetPositionPercentage());
}

Rect UIScreenPosition::GetRect() const {
    const Vec2 anchor = AnchorPoint(AnchorOf(orientation)), size = Size();
    const Vec2 at = (anchor + GetPositionPercentage()) * Screen::Size();
    // Moves up from the anchored point to the top edge: with a bottom anchor, a point at 760 and a
    // height of 160 give 600.
    return {at.x, orientation == Orientation::CENTERED ? at.y : at.y - anchor.y * size.y, size.x, size.y};
}

}  // namespace talvoran
