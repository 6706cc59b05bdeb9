/*
 * Four small components and a helper that decide whether objects are active. Two of them keep
 * their state in the preferences, so it carries over between runs, one works by elapsed time and
 * one by a button. Where a preference key is shared, the components that use it share the stored
 * value too.
 */
#include "game/app/parts/Visibility.h"

#include "engine/input/Input.h"
#include "engine/scene/Type.h"
#include "engine/system/Preferences.h"

namespace talvoran {

void SetAllActive(const List<Ref<Object>>& objects, bool active) {
    for (const Ref<Object>& object : objects)
        if (object) object->SetActive(active);
}

void KeepActiveState::Describe(Type<KeepActiveState>& type) {
    type.Field<&KeepActiveState::prefsKey>().Operation("SaveState", &KeepActiveState::SaveState);
}
TALVORAN_COMPONENT(KeepActiveState);

void KeepActiveState::Created() {
    // Without a saved state the object stays as the scene has it.
    if (Preferences::HasKey(prefsKey)) Owner().SetActive(Preferences::GetInt(prefsKey) > 0);
}

// Stores the object's own flag as 1 or 0, which Created reads back with its test for more than 0.
void KeepActiveState::SaveState() const { Preferences::SetInt(prefsKey, Owner().IsActiveSelf()); }

void StateAsCounter::Describe(Type<StateAsCounter>& type) {
    type.Field<&StateAsCounter::isActiveCounterReach>()
        .Field<&StateAsCounter::counter>()
        .Field<&StateAsCounter::prefsKey>()
        .Field<&StateAsCounter::oncePerExecution>()
        .Field<&StateAsCounter::checkOnCreate>()
        .Field<&StateAsCounter::checkOnStart>()
        .Operation("CheckState", &StateAsCounter::CheckState);
}
TALVORAN_COMPONENT(StateAsCounter);

void StateAsCounter::Created() {
    if (checkOnCreate) CheckState();
}

void StateAsCounter::Started() {
    if (checkOnStart) CheckState();
}

// With a counter of 3 and one check per run, the checks that find 0, 1 and 2 raise the count and
// leave the object alone. The fourth finds 3 and switches it.
void StateAsCounter::CheckState() {
    const int count = Preferences::GetInt(prefsKey);
    // insert reports false in `second` if the key was already there. The key is recorded even when
    // oncePerExecution is off, so another component with the same key sees it.
    const bool checkedBefore = !keepDisable->insert(prefsKey).second;
    // A check that switches the object does not raise the stored count.
    if (count >= counter || (oncePerExecution && checkedBefore))
        Owner().SetActive(isActiveCounterReach);
    else
        Preferences::SetInt(prefsKey, count + 1);
}

void DisableAfterTime::Describe(Type<DisableAfterTime>& type) {
    type.Field<&DisableAfterTime::timeToDisable>().Field<&DisableAfterTime::executeOnce>();
}
TALVORAN_COMPONENT(DisableAfterTime);

void DisableAfterTime::Frame() {
    counter += Time::Delta();
    // The count restarts whenever the component is enabled, so each showing gets the full time.
    if (counter <= timeToDisable) return;
    Owner().SetActive(false);
    // With the component itself disabled, the object stays visible when something shows it again.
    if (executeOnce) SetEnabled(false);
}

void DisableObjects::Describe(Type<DisableObjects>& type) {
    type.Field<&DisableObjects::ObjectsEnabled>().Field<&DisableObjects::Objects>().Operation(
        "SetObjectsEnabled", &DisableObjects::SetObjectsEnabled);
}
TALVORAN_COMPONENT(DisableObjects);

void DisableObjects::Frame() {
    if (Input::Pressed("HideShowObjects")) SetObjectsEnabled(!ObjectsEnabled);
}

void DisableObjects::SetObjectsEnabled(bool shown) {
    // Kept up to date for calls from outside too, so the next button press reverses what is really
    // shown.
    ObjectsEnabled = shown;
    SetAllActive(Objects, shown);
}

}  // namespace talvoran
