#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

/// Keeps a sky sphere around its target.
class SkysphereFollow : public Component {
public:
    Ref<Object> target;  ///< the scene's main camera unless set
    Vec3 offset;         ///< metres

    static void Describe(Type<SkysphereFollow>& type);

private:
    void Started() override { Owner().SetParent({}); }
    void Frame() override;
};

/// A cloud, as a trigger volume: inside it the player cannot see far.
class CloudsVisibilityController : public Component {
public:
    void TriggerEntered(Collider& other) override;
    void TriggerExited(Collider& other) override;
};

/// Switches the scene's fog on or off for the camera on its object.
class FogLayer : public Component {
public:
    bool useFog = false;

    void BeforeCameraDraws(Camera&) override;
    void AfterCameraDraws(Camera&) override;
    static void Describe(Type<FogLayer>& type);

private:
    bool revertFogState = false;
};

}  // namespace talvoran
