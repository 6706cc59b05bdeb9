#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Asset.h"
#include "engine/ui/sprites/SpriteNode.h"
#include "engine/ui/text/TextLayout.h"

namespace talvoran {

/// A picture on a sprite layer.
class Sprite : public SpriteNode {
public:
    Asset<Texture> picture;
    Insets border;  ///< pixels of the picture that do not stretch

    void Paint(const Brush& brush) override;
};

/// A picture that is uncovered from the left.
class SpriteBar : public Sprite {
public:
    float value = 1;  ///< 0 to 1

    void Paint(const Brush& brush) override;
};

/// A picture that takes touches while it is shown. Its events pass the button itself.
class SpriteButton : public Sprite {
public:
    Asset<Texture> pressedPicture;
    bool pressed = false;
    Event<Ref<SpriteButton>> onTouchDown;
    Event<Ref<SpriteButton>> onTouchUpInside;

    void Paint(const Brush& brush) override;
};

/// Words on a sprite layer. They are as large as they need to be, and their pivot starts at their alignment.
class SpriteText : public SpriteNode {
public:
    /// Pixels at a text scale of 1.
    static constexpr float BaseFontSize = 32;

    std::string text;
    float textScale = 1;
    Anchor alignment = Anchor::TopLeft;
    bool bold = false;
    float wrapWidth = 0;  ///< pixels; 0 never wraps
    Color outlineColor;

    Vec2 Size() const override { return Layout().size; }
    /// Where it is aligned, from its own top left: its wrapping width, or else its letters.
    Rect Box() const;
    const TextLayout& Layout() const;
    void Paint(const Brush& brush) override;

private:
    mutable CachedTextLayout layout;
};

}  // namespace talvoran
