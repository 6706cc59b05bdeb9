#pragma once

#include "engine/ui/sprites/SpriteScroller.h"

namespace talvoran {

class UiRect;

/// A scrolling row of sprites that leaves the touches over one canvas rectangle alone, and those that a popup takes.
class BlockableUIScrollableHorizontalLayout : public SpriteScroller {
public:
    Ref<UiRect> BlockingRectTransform;
    bool BypassClipping = false;

    explicit BlockableUIScrollableHorizontalLayout(int spacing) : SpriteScroller(float(spacing)) {}

    bool HitTest(Vec2 point) const override;

private:
    bool ClipsChildren() const override { return !BypassClipping; }
};

}  // namespace talvoran
