/*
 * Three camera helpers that don't depend on one another: one swaps a camera's layer mask and puts
 * it back, one logs a camera's pixel rectangle at the start, and one changes the field of view by
 * pinching.
 */
#include "game/presentation/menucamera/CameraSettings.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Type.h"
#include "engine/system/Log.h"

namespace talvoran {

void SetCameraMask::Describe(Type<SetCameraMask>& type) {
    type.Field<&SetCameraMask::cam>()
        .Field<&SetCameraMask::layerMask>()
        .Operation("SetMask", &SetCameraMask::SetMask)
        .Operation("SetCamStartMask", &SetCameraMask::SetCamStartMask);
}
TALVORAN_COMPONENT(SetCameraMask);

// SetCamStartMask restores what is stored here, so cam has to be assigned by this time.
void SetCameraMask::Created() {
    if (cam) camStartLayer = cam->layers;
}

void SetCameraMask::SetMask() {
    if (cam) cam->layers = layerMask;
}

void SetCameraMask::SetCamStartMask() {
    if (cam) cam->layers = camStartLayer;
}

void ResizeCam::Describe(Type<ResizeCam>& type) { type.Field<&ResizeCam::targetCam>(); }
TALVORAN_COMPONENT(ResizeCam);

void ResizeCam::Started() {
    const Rect pixels = targetCam->PixelRect();
    Log::Info("(x:{}, y:{}, width:{}, height:{})", pixels.x, pixels.y, pixels.width, pixels.height);
}

void CameraZoomPinch::Describe(Type<CameraZoomPinch>& type) {
    type.Field<&CameraZoomPinch::speed>()
        .Field<&CameraZoomPinch::selectedCamera>()
        .Field<&CameraZoomPinch::minPinchSpeed>()
        .Field<&CameraZoomPinch::varianceInDistances>();
}
TALVORAN_COMPONENT(CameraZoomPinch);

void CameraZoomPinch::Frame() {
    const auto touches = Input::Touches();
    const auto isPinching = [this](const Touch& touch) {
        return touch.phase == TouchPhase::Moved && Length(touch.movement) > minPinchSpeed * touch.deltaTime;
    };
    if (touches.size() != 2 || !isPinching(touches[0]) || !isPinching(touches[1])) return;
    const Vec2 curDist = touches[0].position - touches[1].position;
    // Each finger was at its position less its movement. With fingers at x 300 and 100 that moved
    // by 10 and -10, the gap grew from 180 to 200.
    const Vec2 prevDist = curDist - touches[0].movement + touches[1].movement;
    const float touchDelta = Length(curDist) - Length(prevDist);
    // A growth of 20 plus the default margin of 5 is above 1, so the view narrows by speed; with
    // that margin it widens only if the gap shrank by 4 pixels or more. The step is the same
    // however fast the pinch is.
    const int change = touchDelta + varianceInDistances <= 1 ? speed : -speed;
    selectedCamera->fieldOfView = Clamp(selectedCamera->fieldOfView + float(change), 15.f, 90.f);
}

}  // namespace talvoran
