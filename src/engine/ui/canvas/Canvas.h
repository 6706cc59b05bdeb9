#pragma once

#include <optional>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/ui/canvas/Graphic.h"

namespace talvoran {

/// Covers the screen and shows the graphics below its object: parents behind children, earlier siblings behind later
/// ones. A canvas within another stands on its own.
class Canvas : public Component, public Overlay {
public:
    /// A graphic as it is drawn now.
    struct Item {
        Graphic* graphic;
        Placement placement;
        std::optional<Rect> clip;
        float alpha;  ///< of the groups above it
        bool takesPointer;
    };

    /// The canvas is scaled so that this many units always fit, and has more along one axis on a screen of another
    /// shape. With [0, 0] a unit is a pixel.
    Vec2 referenceSize{1280, 720};
    int order = 0;  ///< higher is in front
    /// Painted into the main camera's view, at its resolution, below every other canvas: a shade over a backdrop drawn
    /// at a fraction of the screen's pixels costs that fraction.
    bool onMainCamera = false;

    /// Pixels per unit.
    float Scale() const;
    Placement Place() const;

    /// Those of all running canvases, back to front.
    static std::vector<Item> AllItems();
    /// The foremost graphic that takes the pointer at a point of the screen.
    static Ref<Graphic> GraphicAt(Vec2 screenPoint);

    static void Describe(Type<Canvas>& type);

private:
    void Enabled() override;
    void Disabled() override;
    float OverlayDepth() const override { return CanvasDepth + float(order); }
    bool OnMainCamera() const override { return onMainCamera; }
    void Paint(Painter& painter) override;
    void Collect(std::vector<Item>& items) const;
};

/// Fades and switches off all that is on its object and below it. At an alpha of 0 it lets the pointer through.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool takesPointer = true;

    static void Describe(Type<CanvasGroup>& type);
};

/// Hides what reaches out of its object's rectangle, from the pointer too.
class Mask : public Component {};

}  // namespace talvoran
