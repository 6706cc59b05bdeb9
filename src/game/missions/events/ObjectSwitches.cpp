/*
 * Turns listed objects on and off, as a whole set or step by step. Both stepping classes keep an
 * index between calls: `SetNext` moves it past the object just switched, while `Next` leaves it on
 * the one being shown.
 */
#include "game/missions/events/ObjectSwitches.h"

#include "engine/scene/Type.h"

namespace talvoran {

void SwitchObjectsActive::Describe(Type<SwitchObjectsActive>& type) {
    using Self = SwitchObjectsActive;
    type.Field<&Self::objects>()
        .Field<&Self::onActivate>()
        .Field<&Self::onDectivate>()
        .Field<&Self::disablePrevious>()
        .Field<&Self::loop>()
        .Field<&Self::index>()
        .Operation("SetActive", &Self::SetActive)
        .Operation("SetNext", &Self::SetNext);
}
TALVORAN_COMPONENT(SwitchObjectsActive);
TALVORAN_COMPONENT(SetGameplayObjectsActive);

// The event is raised before the objects change, so its handlers still find them in their old
// state.
void SwitchObjectsActive::SetActive(bool active) {
    (active ? onActivate : onDectivate)();
    SetAllActive(objects, active);
}

void SwitchObjectsActive::SetNext(bool active) {
    if (objects.empty()) return;
    // At index 0 the previous object is the last one. With three objects and `loop`, a call at
    // index 3 switches off object 2, wraps to 0, switches object 0 and leaves the index at 1.
    if (disablePrevious) objects[(index == 0 ? objects.Count() : index) - 1]->SetActive(false);
    if (loop && index >= objects.Count()) index = 0;
    if (index < objects.Count()) objects[index++]->SetActive(active);
}

void SetGOActiveSequenced::Describe(Type<SetGOActiveSequenced>& type) {
    using Self = SetGOActiveSequenced;
    type.Field<&Self::onBegin>()
        .Field<&Self::onNext>()
        .Field<&Self::onEnd>()
        .Field<&Self::objects>()
        .Field<&Self::startIndex>()
        .Operation("Begin", &Self::Begin)
        .Operation("Next", &Self::Next)
        .Operation("SetAll", &Self::SetAll)
        .Operation("Ended", &Self::Ended);
}
TALVORAN_COMPONENT(SetGOActiveSequenced);

void SetGOActiveSequenced::Begin() {
    // A start index outside the list falls back to the first object.
    index = objects.HasIndex(startIndex) ? startIndex : 0;
    SetAll(false);
    objects[index]->SetActive(true);
    onBegin();
}

void SetGOActiveSequenced::Next() {
    // Past the end, further calls do nothing until `Begin` sets the index again.
    if (!objects.HasIndex(index)) return;
    objects[index++]->SetActive(false);
    // Begun at 0 with three objects, the third call hides the last one and raises `onEnd` instead
    // of `onNext`.
    if (index == objects.Count()) return Ended();
    objects[index]->SetActive(true);
    onNext();
}

}  // namespace talvoran
