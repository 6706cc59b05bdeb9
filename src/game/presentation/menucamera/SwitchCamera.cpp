/*
 * Moves one main camera between a list of viewpoint objects by making it a child of the active
 * one. SwitchTo does the change for both keys and for SwitchCam, and Mount attaches the camera and
 * activates the view. One view has an extra step, FlyBy, which runs once at each switch to it.
 */
#include "game/presentation/menucamera/SwitchCamera.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Type.h"

namespace talvoran {

void SwitchCamera::Describe(Type<SwitchCamera>& type) {
    type.Field<&SwitchCamera::cam>()
        .Field<&SwitchCamera::cameraList>()
        .Operation("SwitchCam", &SwitchCamera::SwitchCam)
        .Operation("VisibilityChange", &SwitchCamera::VisibilityChange);
}
TALVORAN_COMPONENT(SwitchCamera);

void SwitchCamera::Started() {
    mainCamera = Object::Find("CameraPrincipal");
    for (const Ref<Object>& view : cameraList) view->SetActive(false);
    Mount();
}

void SwitchCamera::Frame() {
    if (Input::Pressed(Key::C)) SwitchCam();
    if (Input::Pressed(Key::V)) SwitchTo(1);
}

void SwitchCamera::SwitchTo(int index) {
    // With a single viewpoint SwitchCam asks for index 0, which is already active, so nothing
    // happens.
    if (index == cam || !cameraList.HasIndex(index)) return;
    // The old view is switched off while cam still points to it.
    cameraList[cam]->SetActive(false);
    cam = index;
    Mount();
    if (cam == FlyByView) FlyBy(*cameraList[cam]);
}

void SwitchCamera::Mount() {
    if (mainCamera) {
        mainCamera->SetParent(cameraList[cam]);
        mainCamera->SetLocalPosition({});
    }
    cameraList[cam]->SetActive(true);
}

void SwitchCamera::FlyBy(Object& view) {
    if (!pos) pos = Owner().Position() + Vec3(300, 0, 2);
    view.SetPosition(*pos);
    view.LookAt(Owner().Position());
    const float distance = Distance(*pos, Owner().Position());
    // The view keeps this place for now; the next switch to it picks a new one beside the object.
    if (distance > 400) pos.reset();
    const Ref<Camera> camera = view.Get<Camera>();
    if (camera && camera->fieldOfView >= 20 && camera->fieldOfView <= 51)
        camera->fieldOfView += distance > 100 ? -0.2f : 0.2f;
}

void SwitchCamera::VisibilityChange(float dist) {
    for (const Ref<Object>& view : cameraList)
        if (const Ref<Camera> camera = view->Get<Camera>()) camera->farClip = dist;
}

}  // namespace talvoran
