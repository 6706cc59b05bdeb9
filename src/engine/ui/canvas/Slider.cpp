/*
 * Turns a pointer position into a value between two bounds and shows that value by moving anchors.
 * A press is handled as the first step of a drag, and both end in `SetValue`, which stores, shows
 * and then notifies. `LateFrame` writes the anchors again, so a bound that was changed directly
 * shows as well.
 */
#include "engine/ui/canvas/Slider.h"

#include "engine/scene/Type.h"

namespace talvoran {

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueSilently(newValue);
    // Compares what was stored, not what was asked for: with a range of 0 to 1 and a value of 1,
    // `SetValue(5)` raises no event.
    if (value != before) onValueChanged(value);
}

void Slider::SetValueSilently(float newValue) {
    if (std::isnan(newValue)) return;
    value = Clamp(wholeNumbers ? std::nearbyint(newValue) : newValue, minValue, maxValue);
    ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const Ref<UiRect> part = handle ? handle : fill;
    const Placement track = UiRect::PlacementOf(part ? *part->Owner().Parent() : Owner());
    // `vertical` serves as the axis index: false reads x, true reads y.
    const float along = track.toScreen.Undo(event.position)[vertical];
    SetValue(Lerp(minValue, maxValue, InverseLerp(track.rect.Min()[vertical], track.rect.Max()[vertical], along)));
}

void Slider::Enabled() {
    Control::Enabled();
    ShowValue();
}

void Slider::LateFrame() {
    Control::LateFrame();
    ShowValue();
}

void Slider::ShowValue() {
    if (fill) fill->anchorMax[vertical] = Fraction();
    if (handle) handle->anchorMin[vertical] = handle->anchorMax[vertical] = Fraction();
}

void Slider::Describe(Type<Slider>& type) {
    type.Base<Control>()
        .Field<&Slider::minValue>()
        .Field<&Slider::maxValue>()
        .Field<&Slider::wholeNumbers>()
        .Field<&Slider::vertical>()
        .Field<&Slider::value>()
        .Field<&Slider::fill>()
        .Field<&Slider::handle>()
        .Field<&Slider::onValueChanged>()
        .Operation("SetValue", &Slider::SetValue);
}
TALVORAN_COMPONENT(Slider);

}  // namespace talvoran
