#pragma once

#include "engine/render/Camera.h"

namespace talvoran {

/// One of the views between which the player switches, and how a boost changes it.
class AirplaneCamera {
public:
    /// What entering or leaving the view does beside switching its camera.
    using CameraAction = Callback;

    Ref<Camera> cam;
    bool showLockTarget = false;  ///< weapons lock on in this view
    float startFov = 60;          ///< degrees
    float boostFov = 60;          ///< degrees
    CameraAction onEnter, onExit;

    AirplaneCamera() = default;
    /// `adjust` is how far the camera slides at full boost, in metres.
    AirplaneCamera(Ref<Camera> camera, bool showLock, float startFOV, float boostFOV, CameraAction onEnt = {},
                   CameraAction onExt = {}, Vec3 adjust = {});

    /// `time` is the boost's progress, 0 to 1.
    void SetFov(float time) const;
    void ResetFov() const { SetFov(0); }
    void OnEnter() const;
    void OnExit() const;

private:
    bool adjustPosition = false;
    Vec3 startPosition, endPosition;
};

}  // namespace talvoran
