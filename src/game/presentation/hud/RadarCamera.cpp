/*
 * Runs a routine that puts the radar over its target, turned to the same heading, and then has the
 * markers place themselves. Markers join through Add.
 */
#include "game/presentation/hud/RadarCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/Type.h"
#include "engine/system/Screen.h"
#include "game/presentation/hud/MinimapMarker.h"

namespace talvoran {

void RadarCamera::Describe(Type<RadarCamera>& type) {
    // After the player has been put in its starting place.
    type.Order(17)
        .Field<&RadarCamera::target>()
        .Field<&RadarCamera::targetCam>()
        .Field<&RadarCamera::height>()
        .Operation("Starter", &RadarCamera::Starter)
        .Operation("Stop", &RadarCamera::Stop);
}
TALVORAN_COMPONENT(RadarCamera);

void RadarCamera::Starter() {
    Owner().SetActive(true);
    // Starter can be called again while the routine runs, and two of them would then update side
    // by side.
    StopRoutine("LazyUpdate");
    StartRoutine("LazyUpdate", LazyUpdate());
}

void RadarCamera::Stop() { Owner().SetActive(false); }

void RadarCamera::ResizeRadar(const Rect& texturePos) {
    Rect pixels = texturePos;
    // The camera's rectangle counts from the bottom. On a screen 1080 high, a radar 200 high at y
    // 20 ends at 220, which gives 860.
    pixels.y = float(Screen::Height()) - texturePos.Max().y;
    targetCam->SetPixelRect(pixels);
}

Routine RadarCamera::LazyUpdate() {
    for (;;) {
        if (target) {
            Owner().SetPosition({target->Position().x, height, target->Position().z});
            Owner().SetEuler({0, target->Euler().y, 0});
        }
        // Has to come before the loop, because SetPosition removes a marker without a target from
        // the very list being walked.
        markers.RemoveIf([](const Ref<MinimapMarker>& marker) { return !marker || !marker->target; });
        for (const Ref<MinimapMarker>& marker : markers) marker->SetPosition();
        co_await Seconds(0.1f);
    }
}

}  // namespace talvoran
