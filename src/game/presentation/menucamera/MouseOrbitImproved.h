#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

/// Circles a target: one finger turns the view, two zoom it, and left alone it drifts round slowly.
class MouseOrbitImproved : public Component {
public:
    Ref<Object> target;
    float distance = 5;  ///< metres
    float xSpeed = 120, ySpeed = 120;
    float xAutoSpeed = 0.1f;                     ///< degrees per second and metre of distance
    float yMinLimit = -20, yMaxLimit = 80;       ///< degrees of pitch
    float distanceMin = 0.5f, distanceMax = 15;  ///< metres
    bool useLimitArea = false;
    Rect limitAreaProp;  ///< where it takes input, in percent of the screen from the top left

    /// Back to the pose in which it was created.
    void ResetTransform();
    static float ClampAngle(float angle, float min, float max);

    static void Describe(Type<MouseOrbitImproved>& type);

private:
    void Created() override;
    void Started() override;
    void LateFrame() override;
    void ReadAngles();
    /// Whether the player is steering it in this frame.
    bool FollowTouches();

    Quat startRotation;
    Vec3 startPosition;
    Rect limitArea;
    float x = 0, y = 0;       ///< degrees of yaw and pitch
    float lastSizePinch = 0;  ///< square pixels
};

}  // namespace talvoran
