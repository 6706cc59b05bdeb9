#pragma once

#include <string>

#include "engine/animation/Tween.h"
#include "engine/ui/canvas/Button.h"

namespace talvoran {

/// A push button that reports each change of its state.
class CustomButton : public Button {
public:
    Event<> OnNormalEvent, OnHighlightedEvent, OnPressedEvent, OnSelectedEvent, OnDisabledEvent;

protected:
    void DoStateTransition(ControlState newState, bool instant) override;
};

/// Makes the `CustomButton` on its object a flight control, which acts as soon as a finger is on it and swells
/// meanwhile.
class InputButton : public Component, public PointerEnterHandler, public PointerExitHandler {
public:
    Event<> _onClick, _onRelease;

    void OnPointerEnter(const PointerEvent&) override { _onClick(); }
    void OnPointerExit(const PointerEvent&) override { _onRelease(); }

    static void Describe(Type<InputButton>& type);

private:
    void Created() override;
    void ButtonPressed() { ScaleTo(1.1f); }
    void ButtonReleased() { ScaleTo(1); }
    void ScaleTo(float scale);

    Tween _tween;
};

/// Writes the key that is bound to a named button, or the four keys that steer, into the text on its object.
class KeyCaption : public Component {
public:
    std::string button;
    bool steering = false;

    static void Describe(Type<KeyCaption>& type);

private:
    void Created() override;
};

}  // namespace talvoran
