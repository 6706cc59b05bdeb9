#pragma once

#include "engine/ui/canvas/Control.h"

namespace talvoran {

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;  ///< a click on the toggle that is on leaves none on

    static void Describe(Type<ToggleGroup>& type);

private:
    friend class Toggle;
    List<Ref<Toggle>> toggles;
};

/// A switch that a click flips.
class Toggle : public Control, public PointerClickHandler {
public:
    Ref<Graphic> checkmark;  ///< shown while on
    Ref<ToggleGroup> group;
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    /// A change notifies, just as a click does; the group's other toggle is switched off first.
    void SetOn(bool on);
    void SetOnSilently(bool on);

    void OnPointerClick(const PointerEvent& event) override;

    static void Describe(Type<Toggle>& type);

protected:
    void Enabled() override;
    void LateFrame() override;

private:
    void Change(bool on, bool notify);
    void JoinGroup();
    void ShowValue();

    bool isOn = false;
};

}  // namespace talvoran
