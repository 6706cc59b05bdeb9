#pragma once

#include <string_view>

#include "engine/render/Texture.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Object.h"
#include "engine/ui/text/TextLayout.h"

namespace talvoran {

/// The look of a label or button of the immediate GUI. Sizes are pixels.
struct GuiStyle : TextStyle {
    Color color;
    Color outlineColor{0, 0, 0, 0};
    Asset<Texture> background;  ///< without one, a button shows only its text
    Insets border;              ///< pixels of the background that do not stretch

    static void Describe(Type<GuiStyle>& type);
};

/// Draws from a component's `Gui` hook, above all canvases. The hook runs twice a frame: buttons answer in the first
/// pass, and what is drawn in the second is shown. Rectangles are pixels from the top left.
///
///     const GuiPen pen{.depth = -100};
///     pen.Picture(panel, background);
///     if (pen.Button(yesRect, "Yes", style)) Confirm();
struct GuiPen {
    int depth = 0;  ///< lower is on top; at one depth, later is on top
    Color color;    ///< multiplies all that is drawn

    /// Stretched over the rectangle, but for `border` pixels of it. An absent picture draws nothing.
    void Picture(const Rect& rect, const Asset<Texture>& picture, const Insets& border = {}) const;
    /// As large as fits with its shape kept.
    void FittedPicture(const Rect& rect, const Asset<Texture>& picture) const;
    /// A plain rectangle in the pen's colour.
    void Fill(const Rect& rect) const;
    /// A dark, see-through rectangle with a small caption.
    void Box(const Rect& rect, std::string_view caption = {}) const;
    void Label(const Rect& rect, std::string_view text, const GuiStyle& style) const;
    /// True once, when the pointer that pressed it is released over it.
    [[nodiscard]] bool Button(const Rect& rect, std::string_view text, const GuiStyle& style) const;

    /// Whether this is the second pass.
    static bool IsRepaint();
};

}  // namespace talvoran
