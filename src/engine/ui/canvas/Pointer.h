#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

/// What a finger is doing. Positions are pixels from the bottom left.
struct PointerEvent {
    int fingerId = 0;
    Vec2 position;
    Vec2 movement;  ///< in this frame
    Vec2 pressPosition;
    float wheel = 0;  ///< notches, for `OnScroll`
};

// A component takes part by also deriving from these. An event rises from the graphic under the finger to the first
// object that has a running handler for it, and goes to all such handlers there.

struct PointerDownHandler {
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};
/// For the object that was pressed, wherever the finger is by then, and even if the object has been hidden since.
struct PointerUpHandler {
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};
/// After the release, if the finger is still over the object and has dragged nothing.
struct PointerClickHandler {
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};
/// Only while the finger is down, never for a hovering mouse; for every object above the graphic.
struct PointerEnterHandler {
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};
/// Follows every enter: when the finger leaves or lifts, or the object is hidden.
struct PointerExitHandler {
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};
struct DragHandler {
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};
struct ScrollHandler {
    virtual void OnScroll(const PointerEvent& event) = 0;
};

/// Pixels that a finger travels before it drags.
inline constexpr float DragThreshold = 10;

/// A scene's switch for pointer events: while this component is disabled or its object inactive, no canvas gets any.
/// A scene that never needs to switch them off needs none.
class PointerDispatch : public Component {
public:
    static bool IsOn();

private:
    void Created() override;
};

}  // namespace talvoran
