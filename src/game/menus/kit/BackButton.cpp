/*
 * Keeps the handlers that want the back key in a list, newest last. Adding one enables the stack,
 * and a frame that finds the list empty disables it again, so it polls the key only while somebody
 * is listening.
 */
#include "game/menus/kit/BackButton.h"

#include "engine/input/Input.h"
#include "engine/scene/Type.h"

namespace talvoran {

void ABackButtonHandler::AddToStack() {
    if (const Ref<BackButtonStack> stack = BackButtonStack::Instance()) stack->AddButtonHandler(*this);
}

void ABackButtonHandler::RemoveFromStack() {
    if (const Ref<BackButtonStack> stack = BackButtonStack::Instance()) stack->RemoveButtonHandler(*this);
}

void BackButtonStack::AddButtonHandler(ABackButtonHandler& handler) {
    backButtonHandlers.push_back(handler);
    SetEnabled(true);
}

void BackButtonStack::Frame() {
    // Empty references go first, since back() below is called through unchecked.
    backButtonHandlers.RemoveIf([](const Ref<ABackButtonHandler>& handler) { return !handler; });
    if (backButtonHandlers.empty())
        SetEnabled(false);
    else if (Input::BackReleased())
        backButtonHandlers.back()->HandleBackButton();
}

void BackButtonEvent::Describe(Type<BackButtonEvent>& type) { type.Field<&BackButtonEvent::OnBackButton>(); }
TALVORAN_COMPONENT(BackButtonEvent);

}  // namespace talvoran
