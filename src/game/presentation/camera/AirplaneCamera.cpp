/*
 * Blends a camera between its normal and boosted field of view and switches it with its view. The
 * constructor needs a non-null camera and records both ends of the range, which later calls only
 * interpolate.
 */
#include "game/presentation/camera/AirplaneCamera.h"

namespace talvoran {

AirplaneCamera::AirplaneCamera(Ref<Camera> camera, bool showLock, float startFOV, float boostFOV, CameraAction onEnt,
                               CameraAction onExt, Vec3 adjust)
    : cam(camera),
      showLockTarget(showLock),
      startFov(startFOV),
      boostFov(boostFOV),
      onEnter(std::move(onEnt)),
      onExit(std::move(onExt)),
      adjustPosition(SqrLength(adjust) >= 1e-10f),
      startPosition(camera->Owner().LocalPosition()),
      endPosition(startPosition + adjust) {
    cam->fieldOfView = startFov;
}

// At a progress of 0.5, a range of 70 to 100 degrees gives 85. Without a slide to make, the
// camera's position is left alone, so other code may move it.
void AirplaneCamera::SetFov(float time) const {
    cam->fieldOfView = Lerp(startFov, boostFov, time);
    if (adjustPosition) cam->Owner().SetLocalPosition(Lerp(startPosition, endPosition, time));
}

void AirplaneCamera::OnEnter() const {
    cam->SetEnabled(true);
    if (onEnter) onEnter();
}

void AirplaneCamera::OnExit() const {
    cam->SetEnabled(false);
    if (onExit) onExit();
}

}  // namespace talvoran
