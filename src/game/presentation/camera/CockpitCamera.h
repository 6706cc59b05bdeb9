#pragma once

#include <deque>

#include "engine/scene/Component.h"

namespace talvoran {

/// Lets the pilot look around with the mouse, which it holds while the cockpit view is on and the game runs.
class CockpitCamera : public Component {
public:
    float defaultSensX = 2, defaultSensY = 2;              ///< degrees per unit of the mouse axes
    float aimSensitivityX = 0.3f, aimSensitivityY = 0.3f;  ///< while looking at something tagged "Player"
    float minimumY = -60, maximumY = 60;                   ///< degrees
    float aimFarthestPoint = 100, aimNearestPoint = 15;    ///< metres
    int frameCounterX = 20, frameCounterY = 20;            ///< frames over which the movement is smoothed

    void CameraShake(float seconds) { cameraShakeCounter = seconds; }

    static void Describe(Type<CockpitCamera>& type);

private:
    struct SmoothedAngle {
        float degrees = 0;
        std::deque<float> recent;

        /// Gives the mean of the recent angles.
        float Turn(float by, int window);
    };

    void Started() override;
    void Frame() override;
    void Disabled() override;
    bool IsAiming() const;
    void Shake();

    SmoothedAngle rotationX, rotationY;
    Quat originalRotation;
    Vec3 cameraOrigLocalPos;
    float cameraShakeCounter = 0;  ///< seconds
};

}  // namespace talvoran
