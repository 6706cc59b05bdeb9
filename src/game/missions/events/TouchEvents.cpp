/*
 * Turns pointer input into events. The prompt is shown at once or after a delay, takes the release
 * of the pointer as its touch, then hides itself and raises its event. Showing and hiding both go
 * through `SetShown`, which keeps the text and the object in step.
 */
#include "game/missions/events/TouchEvents.h"

#include "engine/input/Input.h"
#include "engine/scene/Type.h"

namespace talvoran {

void OnBeginDragEvent::Describe(Type<OnBeginDragEvent>& type) { type.Field<&OnBeginDragEvent::onBeginDrag>(); }
TALVORAN_COMPONENT(OnBeginDragEvent);

void TouchToProceed::Describe(Type<TouchToProceed>& type) {
    type.Field<&TouchToProceed::hideOnStart>()
        .Field<&TouchToProceed::delay>()
        .Field<&TouchToProceed::touchText>()
        .Field<&TouchToProceed::onTouched>()
        .Operation("Show", &TouchToProceed::Show)
        .Operation("Hide", &TouchToProceed::Hide)
        .Operation("ShowElements", &TouchToProceed::ShowElements)
        .Operation("Touched", &TouchToProceed::Touched);
}
TALVORAN_COMPONENT(TouchToProceed);

void TouchToProceed::Started() {
    if (hideOnStart) Hide();
}

void TouchToProceed::Frame() {
    if (Input::PointerReleased()) Touched();
}

void TouchToProceed::Show() {
    // Without a positive delay the prompt appears within this call.
    if (delay > 0)
        CallAfter("ShowElements", delay, [this] { ShowElements(); });
    else
        ShowElements();
}

void TouchToProceed::Touched() {
    // Hidden before the event, so that a handler which shows the prompt again at once is not
    // undone.
    Hide();
    onTouched();
}

void TouchToProceed::SetShown(bool shown) {
    if (touchText) touchText->SetActive(shown);
    Owner().SetActive(shown);
}

}  // namespace talvoran
