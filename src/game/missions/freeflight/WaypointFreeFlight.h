#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace talvoran {

class Renderer;

class WaypointFreeFlight;
/// Carries the gate that was flown through.
using WaypointFreeFlightEvent = Event<Ref<WaypointFreeFlight>>;

/// A gate of a course or an approach: hidden, then previewed, then active and ready to be flown through.
class WaypointFreeFlight : public Component {
public:
    std::string tagColliderName;  ///< the tag that counts as the player
    WaypointFreeFlightEvent reachedWaypoint;
    Event<> onTriggerEnter;
    Ref<WaypointFreeFlight> next;
    Ref<Renderer> meshGreen;   ///< its active look
    Ref<Renderer> meshYellow;  ///< its preview, if it has one
    Ref<Object> arrow;
    List<Ref<Collider>> colliders;

    void Activate() { Show(true); }
    /// Shown, but not to be passed yet.
    void PreActivate() { Show(false); }
    void Deactivate() { Owner().SetActive(false); }
    /// Activates the next one, and previews the one after it.
    void ActivateNext();

    /// Those on the children of `parent`, in their order.
    static List<Ref<WaypointFreeFlight>> ChildrenOf(const Object& parent);

    static void Describe(Type<WaypointFreeFlight>& type);

private:
    void TriggerEntered(Collider& other) override;
    void Show(bool active);
};

}  // namespace talvoran
