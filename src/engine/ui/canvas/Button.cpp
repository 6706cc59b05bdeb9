/*
 * Turns a pointer click into the onClick event, provided the control is interactable at that
 * moment.
 */
#include "engine/ui/canvas/Button.h"

#include "engine/scene/Type.h"

namespace talvoran {

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick();
}

void Button::Describe(Type<Button>& type) { type.Base<Control>().Field<&Button::onClick>(); }
TALVORAN_COMPONENT(Button);

}  // namespace talvoran
