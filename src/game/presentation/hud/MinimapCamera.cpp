/*
 * Switches the large map's camera and holds it over the player at its own height. `showing` keeps
 * what was asked for, while a pause turns off only the camera, so unpausing brings back the map
 * just if it was open.
 */
#include "game/presentation/hud/MinimapCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/Type.h"

namespace talvoran {

void MinimapCamera::Describe(Type<MinimapCamera>& type) {
    type.Order(17)
        .Operation("ToggleCamera", &MinimapCamera::ToggleCamera)
        .Operation("OnPause", &MinimapCamera::OnPause)
        .Operation("OnUnpause", &MinimapCamera::OnUnpause);
}
TALVORAN_COMPONENT(MinimapCamera);

void MinimapCamera::Created() { (void)RegisterOrDestroy(); }

void MinimapCamera::Started() {
    player = Object::FindWithTag("Player");
    Show(false);
}

Ref<Camera> MinimapCamera::Cam() const { return Get<Camera>(); }

void MinimapCamera::Show(bool show) {
    showing = show;
    Cam()->SetEnabled(show);
    // Step leaves a hidden map where it is, so the camera has to catch up with the player as it
    // opens.
    MoveAbovePlayer();
}

void MinimapCamera::OnPause() { Cam()->SetEnabled(false); }

void MinimapCamera::OnUnpause() { Cam()->SetEnabled(showing); }

void MinimapCamera::Step() {
    if (showing) MoveAbovePlayer();
}

void MinimapCamera::MoveAbovePlayer() {
    if (player) Owner().SetPosition({player->Position().x, Owner().Position().y, player->Position().z});
}

}  // namespace talvoran
