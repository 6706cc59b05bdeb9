#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/canvas/Pointer.h"

namespace talvoran {

/// Raises its event when a drag begins on its interface element.
class OnBeginDragEvent : public Component, public DragHandler {
public:
    Event<> onBeginDrag;

    void OnBeginDrag(const PointerEvent&) override { onBeginDrag(); }

    static void Describe(Type<OnBeginDragEvent>& type);
};

/// A prompt that waits for a touch anywhere on the screen.
class TouchToProceed : public Component {
public:
    bool hideOnStart = true;
    float delay = 0;  ///< seconds from `Show` until it appears
    Ref<Object> touchText;
    Event<> onTouched;

    void Show();
    void Hide() { SetShown(false); }
    void ShowElements() { SetShown(true); }
    void Touched();

    static void Describe(Type<TouchToProceed>& type);

private:
    void Started() override;
    void Frame() override;
    void SetShown(bool shown);
};

}  // namespace talvoran
