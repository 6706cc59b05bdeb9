/*
 * Declares a control that handles pointer clicks itself and lets others listen through an event.
 */
#pragma once

#include "engine/ui/canvas/Control.h"

namespace talvoran {

/// A push button.
class Button : public Control, public PointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEvent& event) override;

    static void Describe(Type<Button>& type);
};

}  // namespace talvoran
