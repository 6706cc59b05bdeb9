/*
 * Switches a gate between its looks and reports when a collider with the right tag enters it. It
 * raises events and does no more: hiding the passed gate and bringing up the following one is left
 * to whoever subscribes to reachedWaypoint.
 */
#include "game/missions/freeflight/WaypointFreeFlight.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Type.h"

namespace talvoran {

void WaypointFreeFlight::Describe(Type<WaypointFreeFlight>& type) {
    using Self = WaypointFreeFlight;
    type.Field<&Self::tagColliderName>()
        .Field<&Self::reachedWaypoint>()
        .Field<&Self::onTriggerEnter>()
        .Field<&Self::next>()
        .Field<&Self::meshGreen>()
        .Field<&Self::meshYellow>()
        .Field<&Self::arrow>()
        .Field<&Self::colliders>()
        .Operation("Activate", &Self::Activate)
        .Operation("PreActivate", &Self::PreActivate)
        .Operation("Deactivate", &Self::Deactivate)
        .Operation("ActivateNext", &Self::ActivateNext);
}
TALVORAN_COMPONENT(WaypointFreeFlight);

List<Ref<WaypointFreeFlight>> WaypointFreeFlight::ChildrenOf(const Object& parent) {
    List<Ref<WaypointFreeFlight>> found;
    for (const Ref<Object>& child : parent.Children())
        if (const Ref<WaypointFreeFlight> waypoint = child->Get<WaypointFreeFlight>()) found.push_back(waypoint);
    return found;
}

// The owner comes on last, so the gate appears with its parts already set. A preview keeps its
// colliders off.
void WaypointFreeFlight::Show(bool active) {
    arrow->SetActive(active);
    meshGreen->Owner().SetActive(active);
    if (meshYellow) meshYellow->Owner().SetActive(!active);
    for (const Ref<Collider>& collider : colliders) collider->SetEnabled(active);
    Owner().SetActive(true);
}

// For gates linked A, B, C, a call on A makes B active and previews C; at the end of the chain it
// does nothing.
void WaypointFreeFlight::ActivateNext() {
    if (!next) return;
    next->Activate();
    if (next->next) next->next->PreActivate();
}

void WaypointFreeFlight::TriggerEntered(Collider& other) {
    if (other.Owner().tag != tagColliderName) return;
    reachedWaypoint(this);
    onTriggerEnter();
}

}  // namespace talvoran
