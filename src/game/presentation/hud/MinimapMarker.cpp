/*
 * Detaches a blip from the object it marks and registers it with the radar, if there is one, whose
 * routine then calls SetPosition to make it follow.
 */
#include "game/presentation/hud/MinimapMarker.h"

#include "engine/scene/Type.h"
#include "game/flight/AirplaneMotion.h"
#include "game/presentation/hud/MinimapCamera.h"
#include "game/presentation/hud/RadarCamera.h"

namespace talvoran {

void MinimapMarker::Describe(Type<MinimapMarker>& type) { type.Field<&MinimapMarker::lockRadarDirection>(); }
TALVORAN_COMPONENT(MinimapMarker);

void MinimapMarker::Started() {
    // Read before the parent is dropped, since nothing else records which object to follow.
    target = Owner().Parent();
    Owner().SetParent({});
    if (const Ref<RadarCamera> radar = RadarCamera::Instance()) radar->Add(this);
}

void MinimapMarker::SetPosition() {
    if (!target) return RadarCamera::Instance()->Remove(this);
    Owner().SetPosition({target->Position().x, Height, target->Position().z});

    const Ref<MinimapCamera> minimap = MinimapCamera::Instance();
    // A locked blip takes the plane's yaw, which keeps it upright on a radar that turns with the
    // player. The large map does not turn, so while it shows, the blip takes its target's yaw.
    const bool upright = lockRadarDirection && !(minimap && minimap->IsShowingCamera());
    const Object& heading = upright ? AirplaneMotion::Instance()->Owner() : *target;
    Owner().SetEuler({0, heading.Euler().y, 0});
}

void MinimapMarker::BecameVisible() {
    visible = true;
    Log::Info("Became Visible");
}

void MinimapMarker::BecameInvisible() {
    visible = false;
    Log::Info("Became Invisible");
}

}  // namespace talvoran
