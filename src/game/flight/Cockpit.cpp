/*
 * Seats the pilot's camera, sways the panel with the stick each frame and turns the panel's camera
 * along with the pilot's view. SetCam has to come before ActivatePanel, which switches the camera
 * stored there.
 */
#include "game/flight/Cockpit.h"

#include "engine/render/Camera.h"
#include "engine/scene/Type.h"
#include "game/flight/MoverController.h"

namespace talvoran {

void Cockpit::Describe(Type<Cockpit>& type) {
    type.Field<&Cockpit::camPos>()
        .Field<&Cockpit::panelTransf>()
        .Field<&Cockpit::panelCam>()
        .Field<&Cockpit::panelMovement>()
        .Field<&Cockpit::fovAdjust>();
}
TALVORAN_COMPONENT(Cockpit);

void Cockpit::SetCam(Ref<Camera> camera) {
    cam = camera;
    Object& cockpit = Owner();
    Object& eye = cam->Owner();
    cockpit.SetActive(true);
    eye.SetParent(cockpit);
    eye.SetLocalPosition(camPos->LocalPosition());
    eye.SetLocalRotation(camPos->LocalRotation());
    // The parent has to be read before the cockpit is detached below, or the camera would lose the
    // aircraft.
    eye.SetParent(cockpit.Parent());
    cockpit.SetParent({});
    cockpit.SetPosition({});
    cockpit.SetRotation({});
}

void Cockpit::ActivatePanel(bool activate) {
    panelCam->SetEnabled(activate);
    cam->SetEnabled(activate);
    SetEnabled(activate);
}

void Cockpit::Frame() {
    const MoverController& mover = *MoverController::Instance();
    // With panelMovement.z at 10, a yaw of 0.5 aims at 5 degrees. The world rotation can be set
    // directly because SetCam leaves the cockpit unrotated.
    const Quat targetRot = Euler(mover.Pitch() * panelMovement.x, 0, mover.Yaw() * panelMovement.z);
    panelTransf->SetRotation(Slerp(panelTransf->Rotation(), targetRot, Time::Delta() * 8));
}

void Cockpit::LateFrame() {
    // The panel stays with the aircraft when the pilot looks around.
    if (cam) panelCam->Owner().SetLocalRotation(cam->Owner().LocalRotation());
}

}  // namespace talvoran
