#pragma once

#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/text/TextLayout.h"

namespace talvoran {

/// Words on a canvas. It lets the pointer through unless told otherwise.
class Text : public Graphic, public TextStyle {
public:
    std::string text;

    Text() { takesPointer = false; }

    /// With no wrapping or shrinking.
    float PreferredWidth() const;
    /// Wrapped to its present width, with no shrinking.
    float PreferredHeight() const;
    /// The room that the letters take when the text is set in `rect`.
    Rect LettersIn(const Rect& rect) const;
    /// How it is set in `rect`.
    const TextLayout& LayoutIn(const Rect& rect) const { return shown.Get(text, *this, rect.Size()); }

    void Paint(const Brush& brush, const Rect& rect) override;

    static void Describe(Type<Text>& type);

private:
    mutable CachedTextLayout shown, unwrapped, wrapped;
};

/// A rim around the letters of the text on its object.
class Outline : public Component {
public:
    Color color{0, 0, 0, 0.6f};
    float width = 1.5f;  ///< canvas units

    static void Describe(Type<Outline>& type);
};

}  // namespace talvoran
