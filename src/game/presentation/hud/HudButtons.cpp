/*
 * Ties the buttons' states to their look and writes key names into captions. CustomButton raises
 * an event for the new state before the base class handles it, and InputButton on the same object
 * listens in order to swell or shrink. The control's action takes another path, through the
 * pointer entering and leaving. KeyCaption depends on neither and reads the bindings once, when it
 * is created.
 */
#include "game/presentation/hud/HudButtons.h"

#include "engine/input/Bindings.h"
#include "engine/input/Input.h"
#include "engine/scene/Type.h"
#include "engine/ui/canvas/Text.h"

namespace talvoran {

namespace {

/// As it is printed on the keyboard. Empty when nothing is bound.
std::string Cap(const std::vector<Key>& keys) {
    if (keys.empty()) return {};
    std::string_view name = NameOf(keys.front());
    // A prefix goes only if something follows it: "Digit5" becomes "5", while a key named just
    // "Left" keeps its name.
    for (const std::string_view prefix : {"Left", "Right", "Digit"})
        if (name.starts_with(prefix) && name != prefix) name.remove_prefix(prefix.size());
    return std::string(name);
}

}  // namespace

TALVORAN_COMPONENT(CustomButton);

void CustomButton::DoStateTransition(ControlState newState, bool instant) {
    switch (newState) {
        case ControlState::Normal: OnNormalEvent(); break;
        case ControlState::Highlighted: OnHighlightedEvent(); break;
        case ControlState::Pressed: OnPressedEvent(); break;
        case ControlState::Selected: OnSelectedEvent(); break;
        case ControlState::Disabled: OnDisabledEvent(); break;
    }
    Button::DoStateTransition(newState, instant);
}

void InputButton::Describe(Type<InputButton>& type) {
    type.Field<&InputButton::_onClick>().Field<&InputButton::_onRelease>();
}
TALVORAN_COMPONENT(InputButton);

void InputButton::Created() {
    CustomButton& button = *Get<CustomButton>();
    button.OnNormalEvent.Subscribe(this, &InputButton::ButtonReleased);
    // Selected shrinks the button like normal, and highlighted swells it like pressed. The
    // disabled event has no listener here and leaves the scale alone.
    button.OnSelectedEvent.Subscribe(this, &InputButton::ButtonReleased);
    button.OnHighlightedEvent.Subscribe(this, &InputButton::ButtonPressed);
    button.OnPressedEvent.Subscribe(this, &InputButton::ButtonPressed);
}

void InputButton::ScaleTo(float scale) {
    // Without this, a quick press and release would leave two tweens pulling at the scale.
    _tween.Kill();
    _tween = Tween::ScaleTo(Owner(), Vec3(scale), 0.1f);
}

void KeyCaption::Describe(Type<KeyCaption>& type) { type.Field<&KeyCaption::button>().Field<&KeyCaption::steering>(); }
TALVORAN_COMPONENT(KeyCaption);

void KeyCaption::Created() {
    const Bindings& bindings = Input::CurrentBindings();
    std::string& text = Get<Text>()->text;
    if (const auto keys = bindings.buttons.find(button); keys != bindings.buttons.end()) text = Cap(keys->second);
    if (!steering) return;
    const AxisBinding &across = bindings.axes.at("Horizontal"), &along = bindings.axes.at("Vertical");
    // With W and S on the vertical axis and A and D on the horizontal, this reads "W A S D". It
    // replaces a caption found by button name.
    text = fmt::format("{} {} {} {}", Cap(along.positive), Cap(across.negative), Cap(along.negative),
                       Cap(across.positive));
}

}  // namespace talvoran
