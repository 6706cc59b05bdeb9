/*
 * Supplies paths to whatever moves along them, in two ways: a scene-wide holder looks up a whole
 * list by name, while trigger volumes send a single next waypoint to each enemy that enters.
 */
#include "game/enemies/paths/Waypoints.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Type.h"
#include "engine/system/Log.h"

namespace talvoran {

void WaypointHolder::WaypointContainter::Describe(Type<WaypointContainter>& type) {
    type.Field<&WaypointContainter::name>().Field<&WaypointContainter::waypoints>();
}

void WaypointHolder::Describe(Type<WaypointHolder>& type) { type.Field<&WaypointHolder::containers>(); }
TALVORAN_COMPONENT(WaypointHolder);

void WaypointHolder::Created() { (void)RegisterOrDestroy(); }

List<Ref<Object>> WaypointHolder::GetWaypoints(const std::string& wptName) const {
    // The first container with the name wins, so a later duplicate is never reached. The list is
    // returned by value, and a caller may reorder its own.
    for (const WaypointContainter& container : containers)
        if (container.name == wptName) return container.waypoints;
    Log::Error("Waypoint with key {} is not in this dictionary", wptName);
    return {};
}

void Waypoint::Describe(Type<Waypoint>& type) { type.Field<&Waypoint::nextWpt>(); }
TALVORAN_COMPONENT(Waypoint);

void WayPointController::Describe(Type<WayPointController>& type) { type.Field<&WayPointController::nextWayPoint>(); }
TALVORAN_COMPONENT(WayPointController);

void WayPointController::TriggerEntered(Collider& other) {
    // Sent as a message by name, so this code does not depend on the type that receives it.
    if (other.Owner().tag == "Enemy") other.Owner().Send("SetWayPoint", nextWayPoint);
}

}  // namespace talvoran
