/*
 * Works out a control's state from its flags, the groups above it and the last press, and eases a
 * graphic's tint toward the matching colour. The pointer handlers record flags and call Refresh,
 * which picks the state and reports a change through DoStateTransition. LateFrame calls Refresh
 * again, so that a group switched off or a press on another control shows without an event here,
 * and then moves the tint one step.
 */
#include "engine/ui/canvas/Control.h"

#include "engine/scene/Type.h"
#include "engine/ui/canvas/Canvas.h"

namespace talvoran {
namespace {

constexpr float TintRate = 25;  ///< per second

// Shared by the controls of a run, so pressing one ends the Selected state of another at its next
// Refresh.
PerRun<Ref<Control>> selected;

}  // namespace

bool Control::IsInteractable() const {
    if (!interactable || !IsRunning()) return false;
    for (Ref<Object> object = Owner(); object; object = object->Parent())
        if (const Ref<CanvasGroup> group = object->Get<CanvasGroup>(); group && group->IsEnabled())
            if (!group->interactable) return false;
    return true;
}

void Control::OnPointerDown(const PointerEvent&) {
    if (IsInteractable()) *selected = this;
    down = true;
    Refresh();
}

void Control::OnPointerUp(const PointerEvent&) {
    down = false;
    Refresh();
}

void Control::OnPointerEnter(const PointerEvent&) {
    inside = true;
    Refresh();
}

void Control::OnPointerExit(const PointerEvent&) {
    inside = false;
    Refresh();
}

void Control::DoStateTransition(ControlState, bool instant) {
    if (instant) Tint(1);
}

void Control::Enabled() {
    if (!targetGraphic) targetGraphic = Get<Graphic>();
    Refresh(true);
}

void Control::Disabled() {
    down = inside = hovered = false;
    state = ControlState::Normal;
    DoStateTransition(state, true);
}

void Control::LateFrame() {
    Refresh();
    Tint(TintRate * Time::UnscaledDelta());
}

void Control::Refresh(bool instant) {
    if (!IsRunning()) return;
    const ControlState before = state;
    // The order ranks the states: a held control stays Pressed even when the finger has slid off
    // it, and a selected one does not become Highlighted.
    state = !IsInteractable()         ? ControlState::Disabled
            : down                    ? ControlState::Pressed
            : selected->Get() == this ? ControlState::Selected
            : inside                  ? ControlState::Highlighted
                                      : ControlState::Normal;
    if (state != before || instant) DoStateTransition(state, instant);
}

void Control::Tint(float share) {
    // Selected has no colour of its own: it takes the highlighted tint under a finger or mouse,
    // and the normal one otherwise.
    const Color goal = state == ControlState::Disabled  ? disabledTint
                       : state == ControlState::Pressed ? pressedTint
                       : inside || hovered              ? highlightedTint
                                                        : normalTint;
    if (targetGraphic) targetGraphic->controlTint = Lerp(targetGraphic->controlTint, goal, share);
    if (caption)
        caption->controlTint.a =
            Lerp(caption->controlTint.a, state == ControlState::Disabled ? disabledTint.a : 1, share);
}

void Control::Describe(Type<Control>& type) {
    type.Field<&Control::interactable>()
        .Field<&Control::targetGraphic>()
        .Field<&Control::caption>()
        .Field<&Control::normalTint>()
        .Field<&Control::highlightedTint>()
        .Field<&Control::pressedTint>()
        .Field<&Control::disabledTint>();
}

}  // namespace talvoran
