#pragma once

#include "engine/ui/sprites/SpriteNode.h"

namespace talvoran {

/// A row of elements that a finger or the wheel scrolls sideways. It lays them out every frame at their scaled size,
/// so that one which grows pushes its neighbours aside.
class SpriteScroller : public SpriteNode {
public:
    float spacing = 0;  ///< pixels
    Insets insets;
    Anchor alignment = Anchor::Left;  ///< sideways it counts only while the row is shorter than the room

    explicit SpriteScroller(float spacing = 0) : spacing(spacing) {}

    void AddItem(SpriteNode& item);
    /// Removes the items from their layers.
    void Clear();
    /// Pixels by which the row is moved: 0 at its start, negative further on.
    float Scroll() const { return scroll; }
    /// Stops at the row's ends.
    void ScrollTo(float pixels);
    void Arrange();

    // For the layers, which hand out the touches.
    void Drag(float pixels);
    void Release() { held = false; }

protected:
    bool ClipsChildren() const override { return true; }
    void LateFrame() override;

private:
    /// Room left over beside the row; negative when it has to scroll.
    float Spare() const;

    List<Ref<SpriteNode>> items;
    float scroll = 0, lastScroll = 0;
    float speed = 0;  ///< pixels per second
    bool held = false;
};

}  // namespace talvoran
