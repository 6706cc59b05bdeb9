#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneSingle.h"

namespace talvoran {

/// The scene's named paths.
class WaypointHolder : public Component, public SceneSingle<WaypointHolder> {
public:
    struct WaypointContainter {
        std::string name;
        List<Ref<Object>> waypoints;

        static void Describe(Type<WaypointContainter>& type);
    };

    List<WaypointContainter> containers;

    /// Empty, with an error, for an unknown name.
    List<Ref<Object>> GetWaypoints(const std::string& wptName) const;

    static void Describe(Type<WaypointHolder>& type);

private:
    void Created() override;
};

/// Marks a waypoint, and for the designer the one that follows it.
class Waypoint : public Component {
public:
    Ref<Object> nextWpt;

    static void Describe(Type<Waypoint>& type);
};

/// A trigger volume that hands the next waypoint to the enemies that enter it.
class WayPointController : public Component {
public:
    Ref<Object> nextWayPoint;

    static void Describe(Type<WayPointController>& type);

private:
    void TriggerEntered(Collider& other) override;
};

}  // namespace talvoran
