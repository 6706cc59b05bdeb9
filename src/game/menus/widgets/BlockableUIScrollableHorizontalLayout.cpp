/*
 * Lets a scrolling row take a touch only where neither the blocking rectangle nor a canvas graphic
 * lies, testing both with the point's y inverted.
 */
#include "game/menus/widgets/BlockableUIScrollableHorizontalLayout.h"

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/canvas/UiRect.h"
#include "game/app/Utilities.h"

namespace talvoran {

bool BlockableUIScrollableHorizontalLayout::HitTest(Vec2 point) const {
    if (BlockingRectTransform && BlockingRectTransform->Contains(InvertedScreenY(point))) return false;
    return SpriteScroller::HitTest(point) && !Canvas::GraphicAt(InvertedScreenY(point));
}

}  // namespace talvoran
