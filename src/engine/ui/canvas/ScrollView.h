#pragma once

#include <optional>

#include "engine/ui/canvas/Pointer.h"
#include "engine/ui/canvas/Slider.h"

namespace talvoran {

/// Lets a finger or the wheel move a large rectangle behind a small one. It runs on unscaled time, and needs a graphic
/// that takes the pointer and, to hide the rest, a `Mask`.
class ScrollView : public Component, public PointerDownHandler, public DragHandler, public ScrollHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    Ref<UiRect> content;
    Ref<UiRect> viewport;  ///< when absent, its own rectangle
    bool horizontal = true;
    bool vertical = true;
    Movement movementType = Movement::Elastic;
    float elasticity = 0.1f;  ///< seconds that the content takes to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  ///< share of the speed that is left after a second
    float scrollSensitivity = 1;      ///< of the wheel
    Ref<Slider> horizontalScrollbar, verticalScrollbar;
    Event<Vec2> onValueChanged;  ///< with the normalised position
    Vec2 velocity;               ///< canvas units per second

    /// (0, 0) shows the content's bottom left, (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 normalized);
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return finger.has_value(); }

    void OnPointerDown(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    static void Describe(Type<ScrollView>& type);

protected:
    /// How far the content moves for each unit that the finger travels.
    virtual float DragFactor() const { return 1; }

    void Created() override;
    void Disabled() override;
    void LateFrame() override;

private:
    Placement View() const { return UiRect::PlacementOf(viewport ? viewport->Owner() : Owner()); }
    /// The content's positions at the normalised (1, 1) and (0, 0).
    Rect Range() const;
    /// How far a position of the content lies beyond its range.
    Vec2 Overshoot(Vec2 position) const;
    Vec2 FreeAxes() const { return Vec2(horizontal, vertical); }
    void Coast(float seconds);

    std::optional<int> finger;
    Vec2 fingerStart, contentStart, lastPosition;
};

}  // namespace talvoran
