/*
 * Flips a switch and keeps the others of its group off. Clicks and both setters end in `Change`,
 * which does nothing when the state stays the same. A toggle enters its group's list when it is
 * enabled or changed.
 */
#include "engine/ui/canvas/Toggle.h"

#include "engine/scene/Type.h"

namespace talvoran {

void Toggle::SetOn(bool on) { Change(on, true); }
void Toggle::SetOnSilently(bool on) { Change(on, false); }

void Toggle::OnPointerClick(const PointerEvent&) {
    // In a group without `allowSwitchOff` a click asks for on, so clicking the toggle that is on
    // changes nothing and raises no event.
    if (IsInteractable()) SetOn(!isOn || (group && !group->allowSwitchOff));
}

void Toggle::Enabled() {
    Control::Enabled();
    JoinGroup();
    ShowValue();
}

void Toggle::LateFrame() {
    Control::LateFrame();
    ShowValue();
}

void Toggle::Change(bool on, bool notify) {
    if (on == isOn) return;
    // Set before the others go off, so their listeners already find this toggle on.
    isOn = on;
    JoinGroup();
    if (on && group)
        for (const Ref<Toggle>& other : List(group->toggles))
            if (other && other.Get() != this && other->group == group) other->Change(false, notify);
    ShowValue();
    if (notify) onValueChanged(on);
}

void Toggle::JoinGroup() {
    // Keeps a toggle from being listed twice.
    if (!group || group->toggles.Contains(this)) return;
    group->toggles.Remove(nullptr);
    group->toggles.push_back(this);
}

void Toggle::ShowValue() {
    if (checkmark) checkmark->controlTint.a = isOn ? 1 : 0;
}

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Control>()
        .Field<&Toggle::isOn>()
        .Field<&Toggle::checkmark>()
        .Field<&Toggle::group>()
        .Field<&Toggle::onValueChanged>()
        .Operation("SetOn", &Toggle::SetOn);
}
TALVORAN_COMPONENT(Toggle);

void ToggleGroup::Describe(Type<ToggleGroup>& type) { type.Field<&ToggleGroup::allowSwitchOff>(); }
TALVORAN_COMPONENT(ToggleGroup);

}  // namespace talvoran
