#pragma once

#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/canvas/Pointer.h"

namespace talvoran {

/// Selected is the state of the control that was pressed last.
enum class ControlState { Normal, Highlighted, Pressed, Selected, Disabled };

/// What buttons, toggles and sliders share: they follow the finger, and show their state by tinting a graphic.
/// A subclass that overrides `Enabled`, `Disabled` or `LateFrame` calls these too.
class Control : public Component,
                public PointerDownHandler,
                public PointerUpHandler,
                public PointerEnterHandler,
                public PointerExitHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  ///< when absent, the graphic on its own object
    Ref<Graphic> caption;        ///< a label or icon that fades while the control is disabled
    Color normalTint{0.9f, 0.9f, 0.9f, 1};
    Color highlightedTint;
    Color pressedTint{0.7f, 0.7f, 0.7f, 1};
    Color disabledTint{0.55f, 0.55f, 0.55f, 0.5f};

    /// Running, and switched off neither itself nor by a group above it.
    bool IsInteractable() const;
    ControlState State() const { return state; }
    /// A mouse resting over the control lights it up, but changes no state.
    void SetHovered(bool on) { hovered = on; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    static void Describe(Type<Control>& type);

protected:
    /// Runs on each change of state, and with `instant` when the control is enabled or disabled.
    virtual void DoStateTransition(ControlState newState, bool instant);

    void Enabled() override;
    void Disabled() override;
    void LateFrame() override;

private:
    void Refresh(bool instant = false);
    void Tint(float share);

    ControlState state = ControlState::Normal;
    bool down = false, inside = false, hovered = false;
};

}  // namespace talvoran
