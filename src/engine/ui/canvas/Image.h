#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Asset.h"
#include "engine/ui/canvas/Graphic.h"

namespace talvoran {

/// A picture on a canvas, or without one a plain rectangle.
class Image : public Graphic {
public:
    /// The way in which the image is uncovered as `fillAmount` grows. The turning ones start at the top.
    enum class Fill { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise };

    Asset<Texture> picture;
    Insets border;                           ///< pixels of the picture that keep their size while the middle stretches
    float pixelsPerUnit = ArtPixelsPerUnit;  ///< of the border
    Rect part{0, 0, 1, 1};  ///< fractions from the picture's bottom left; less than all is neither sliced nor filled
    bool keepAspect = false;
    Fill fill = Fill::LeftToRight;
    float fillAmount = 1;

    void Paint(const Brush& brush, const Rect& rect) override;
    void Enabled() override;
    void Disabled() override;

    static void Describe(Type<Image>& type);

private:
    Rect FilledPart(const Rect& rect) const;
    void PaintSector(const Brush& brush, const Rect& rect) const;
};

}  // namespace talvoran
