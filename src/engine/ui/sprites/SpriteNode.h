#pragma once

#include <array>
#include <optional>

#include "engine/animation/Easing.h"
#include "engine/scene/Component.h"
#include "engine/ui/Brush.h"

namespace talvoran {

/// An element of a sprite layer, on an object of its own below the layer's. It is placed in pixels from the top left
/// of its parent, or of the screen, with y down. A parent may be on another layer, and hands down its scale, turn,
/// alpha and hiding.
class SpriteNode : public Component {
public:
    Vec2 position;  ///< of the pivot
    Vec2 size;      ///< pixels, before scaling
    Vec2 pivot;     ///< fractions of the size, from the top left
    Vec2 scale{1, 1};
    float rotation = 0;  ///< degrees, counter-clockwise
    int depth = 0;       ///< within a layer higher is in front, and at one depth the later
    Color color;
    bool hidden = false;
    Ref<SpriteNode> parent;

    virtual Vec2 Size() const { return size; }
    /// Moves the pivot and leaves the element where it is.
    void SetPivot(Anchor anchor);
    /// Puts the element's point `own` at the same point of its parent or the screen, moved right and down by `offset`.
    void Place(Anchor own, Vec2 offset = {}) { Place(own, own, offset); }
    void Place(Anchor own, Anchor ofParent, Vec2 offset = {});
    /// The same with the offset in fractions of the parent or the screen.
    void PlaceRelative(Anchor own, Vec2 offset) { Place(own, own, offset * ParentSize()); }
    void PlaceRelative(Anchor own, Anchor ofParent, Vec2 offset) { Place(own, ofParent, offset * ParentSize()); }

    // Each starts from the present value, runs on game time while the layer is active, and replaces the last of its
    // kind.
    void MoveTo(Vec2 goal, float seconds, Easing easing = Easing::Linear);
    void ScaleTo(Vec2 goal, float seconds, Easing easing = Easing::Linear);
    void FadeTo(float alpha, float seconds, Easing easing = Easing::Linear);
    void StopAnimations() { animations = {}; }

    /// Neither it nor a parent is hidden, and its layer is active.
    bool IsShown() const;
    float ShownAlpha() const { return color.a * (parent ? parent->ShownAlpha() : 1); }
    /// From its own top left, y down, to pixels from the bottom left of the screen.
    Transform2D ToScreen() const;
    /// In pixels from the top left of the screen.
    Rect ScreenRect() const;
    /// Whether it is touched at a point given in pixels from the top left of the screen.
    virtual bool HitTest(Vec2 point) const;
    /// Where its parents let it show, in pixels from the bottom left.
    std::optional<Rect> Clip() const;

    /// Destroys its object, and those of the elements that have it as their parent.
    void Remove();

    /// Draws with the origin at its top left and y down.
    virtual void Paint(const Brush&) {}

protected:
    virtual bool ClipsChildren() const { return false; }
    void Frame() override;

private:
    struct Animation {
        Vec2 from, to;
        float seconds;
        Easing easing;
        float elapsed = 0;
    };
    enum Channel { Position, Scale, Alpha, ChannelCount };

    Vec2 ParentSize() const;

    std::array<std::optional<Animation>, ChannelCount> animations;
};

}  // namespace talvoran
