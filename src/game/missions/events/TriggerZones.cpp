/*
 * Reacts to colliders that enter or leave a trigger. One component passes the contact on as an
 * event and may then switch its object off; the other flips a remembered state and applies it to
 * its lists of objects and renderers. Both can pick out visitors by tag.
 */
#include "game/missions/events/TriggerZones.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Type.h"

namespace talvoran {

namespace {

/// Last to first, dropping those that are gone.
template <class T, class Change>
void ChangeAll(List<Ref<T>>& list, const Change& change) {
    // Entries that are gone leave the component's own list for good.
    list.RemoveIf([](const Ref<T>& each) { return !each; });
    // The loop walks a copy, so a change that alters the list does not upset it; each entry is
    // tested again because an earlier change may have removed it.
    const List<Ref<T>> reversed(list.rbegin(), list.rend());
    for (const Ref<T>& each : reversed)
        if (each) change(*each);
}

}  // namespace

void TriggerZoneEvent::Describe(Type<TriggerZoneEvent>& type) {
    type.Field<&TriggerZoneEvent::filterByTag>()
        .Field<&TriggerZoneEvent::disableAfterEnter>()
        .Field<&TriggerZoneEvent::disableAfterExit>()
        .Field<&TriggerZoneEvent::filterTag>()
        .Field<&TriggerZoneEvent::onEnter>()
        .Field<&TriggerZoneEvent::onExit>();
}
TALVORAN_COMPONENT(TriggerZoneEvent);

void TriggerZoneEvent::Pass(const Collider& other, const Event<>& event, bool disable) {
    // With the filter on, a visitor with another tag neither raises the event nor uses up the
    // zone.
    if (filterByTag && other.Owner().tag != filterTag) return;
    // Raised before the object is switched off, so handlers still find the zone active.
    event();
    if (disable) Owner().SetActive(false);
}

void TriggerZoneToggle::Describe(Type<TriggerZoneToggle>& type) {
    using Self = TriggerZoneToggle;
    type.Field<&Self::toggleOnce>()
        .Field<&Self::gameObjects>()
        .Field<&Self::renderers>()
        .Field<&Self::tagToTest>()
        .Field<&Self::toggleAction>()
        .Field<&Self::active>()
        .Operation("Toggle", &Self::Toggle)
        .Operation("SetAll", &Self::SetAll)
        .Operation("ToggleObjects", &Self::ToggleObjects)
        .Operation("ToggleRenderers", &Self::ToggleRenderers)
        .Operation("ToggleOnce", &Self::ToggleOnce);
}
TALVORAN_COMPONENT(TriggerZoneToggle);

void TriggerZoneToggle::TriggerEntered(Collider& other) {
    if (other.Owner().tag == tagToTest) Toggle();
}

// Raises `toggleAction` on each call, even if `on` is already the state. Its handlers run before
// `active` and the objects change.
void TriggerZoneToggle::SetAll(bool on) {
    toggleAction();
    active = on;
    ToggleObjects(on);
    ToggleRenderers(on);
    ToggleOnce();
}

void TriggerZoneToggle::ToggleObjects(bool on) {
    ChangeAll(gameObjects, [on](Object& object) { object.SetActive(on); });
}

void TriggerZoneToggle::ToggleRenderers(bool on) {
    ChangeAll(renderers, [on](Renderer& renderer) { renderer.SetEnabled(on); });
}

void TriggerZoneToggle::ToggleOnce() {
    // Goes by each object's own state and not by `on`: of two objects, one on and one off, each
    // ends up the other way round.
    ChangeAll(toggleOnce, [](Object& object) { object.SetActive(!object.IsActiveSelf()); });
    // Emptying the list is what limits these flips to the first call.
    toggleOnce.clear();
}

}  // namespace talvoran
