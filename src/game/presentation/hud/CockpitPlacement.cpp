/*
 * Swaps a panel between two positions as the view enters or leaves the cockpit. Started remembers
 * the panel's own position, and Frame compares the camera's state with that of the last frame.
 */
#include "game/presentation/hud/CockpitPlacement.h"

#include "engine/scene/Type.h"
#include "engine/ui/canvas/UiRect.h"
#include "game/presentation/camera/FollowAirplane.h"

namespace talvoran {

void CockpitPlacement::Describe(Type<CockpitPlacement>& type) { type.Field<&CockpitPlacement::cockpitPosition>(); }
TALVORAN_COMPONENT(CockpitPlacement);

void CockpitPlacement::Started() {
    rect = Get<UiRect>();
    ownPosition = rect->position;
}

void CockpitPlacement::Frame() {
    const Ref<FollowAirplane> rig = FollowAirplane::Instance();
    const bool cockpit = rig && rig->camIndx == FollowAirplane::InCockpit;
    // The position is written only on a change. A scene without a camera rig counts as outside the
    // cockpit.
    if (cockpit == inCockpit) return;
    inCockpit = cockpit;
    rect->position = cockpit ? cockpitPosition : ownPosition;
}

}  // namespace talvoran
