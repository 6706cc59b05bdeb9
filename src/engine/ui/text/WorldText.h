#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/text/TextLayout.h"

namespace talvoran {

class Camera;

/// Words that stand in the scene, unlit, in the plane of their object's right and up axes, and read looking along its
/// forward axis. The point that `alignment` names lies at the object.
class WorldText : public Renderer {
public:
    std::string text;
    float fontSize = 1;   ///< metres
    float wrapWidth = 0;  ///< metres; 0 never wraps
    /// Metres; above 0, a word too long for the wrapping width shrinks the whole text as far as this rather than break.
    float minFontSize = 0;
    Anchor alignment = Anchor::Center;
    bool bold = false;
    Color outlineColor{0, 0, 0, 0};

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;
    /// In font sizes, as is the wrapping width that it is aligned in.
    const TextLayout& Layout() const;
    /// Where the camera sees a band of the text as tall as its lines and `width` font sizes wide, aligned as the text
    /// is; empty when it is behind the camera.
    Rect SeenBy(const Camera& camera, float width) const;

    static void Describe(Type<WorldText>& type);

private:
    float BoxWidth() const { return fontSize > 0 ? wrapWidth / fontSize : 0; }

    mutable CachedTextLayout layout;
};

}  // namespace talvoran
