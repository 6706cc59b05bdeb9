#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

/// Circles a target as the mouse moves.
class OrbitalFollow : public Component {
public:
    static constexpr float TWOPI = 6.2831855f, PIOVERTWO = 1.5707964f;

    Ref<Object> target;
    bool lookAtTarget = false;
    bool useFixedUpdate = true;
    float speed = 0;                         ///< radians per unit of the mouse axes
    float distance = 0;                      ///< metres
    float startHeading = 0, startPitch = 0;  ///< degrees
    float minPitch = -90, maxPitch = 90;     ///< degrees

    void SetPosition();
    /// From the target.
    Vec3 GetCartesianPosition() const;
    void ClampToConstraints() { pitch = Clamp(pitch, minPitch * DegToRad, maxPitch * DegToRad); }

    static void Describe(Type<OrbitalFollow>& type);

private:
    void Started() override;
    void Step() override;
    void Frame() override;
    void Orbit();
    /// The same place, with a positive distance and both angles in their usual ranges.
    void Canonize();

    float heading = 0, pitch = 0;  ///< radians
};

}  // namespace talvoran
