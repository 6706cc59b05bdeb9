#pragma once

#include "engine/ui/Brush.h"
#include "engine/ui/canvas/UiRect.h"

namespace talvoran {

/// Something that a canvas draws in its object's rectangle. A new kind overrides `Paint`.
class Graphic : public Component {
public:
    Color color;
    Color tint;                ///< multiplies `color`, so that a fade need not know the graphic's own colour
    Color controlTint;         ///< multiplies it too, and belongs to the control that shows its state with it
    bool takesPointer = true;  ///< also when it is transparent

    UiRect& Area() const { return Owner().GetOrAdd<UiRect>(); }
    Color ShownColor() const { return color * tint * controlTint; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// `rect` is its own, from its pivot with y up.
    virtual void Paint(const Brush& brush, const Rect& rect) = 0;

    static void Describe(Type<Graphic>& type);
};

}  // namespace talvoran
