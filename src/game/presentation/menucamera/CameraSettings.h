#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace talvoran {

class Camera;

/// Lets scene events change which layers a camera sees.
class SetCameraMask : public Component {
public:
    Ref<Camera> cam;
    LayerMask layerMask;

    void SetMask();
    void SetCamStartMask();

    static void Describe(Type<SetCameraMask>& type);

private:
    void Created() override;

    LayerMask camStartLayer;
};

/// Logs which pixels a camera covers.
class ResizeCam : public Component {
public:
    Ref<Camera> targetCam;

    static void Describe(Type<ResizeCam>& type);

private:
    void Started() override;
};

/// Zooms a camera with two fingers.
class CameraZoomPinch : public Component {
public:
    int speed = 4;  ///< degrees per frame
    Ref<Camera> selectedCamera;
    float minPinchSpeed = 5;        ///< pixels per second
    float varianceInDistances = 5;  ///< pixels

    static void Describe(Type<CameraZoomPinch>& type);

private:
    void Frame() override;
};

}  // namespace talvoran
