#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

/// The globe. It turns under the finger, or by itself until one of its points stands at a given spot of the screen.
class RotateDragSphere : public Component {
public:
    Ref<Object> childObj;   ///< spins, and carries the points; its parent tilts
    float rotSpeed = 0;     ///< degrees per unit of the mouse axes
    float inertia = 0;      ///< degrees per frame with which a spin begins, and that it loses each second
    float centerSpeed = 0;  ///< degrees per second for each pixel still to go
    bool ignoreInput = false;

    /// `cenPos` is in pixels from the bottom left. The globe must cover it, or it turns for ever.
    void CenterPosition(Vec3 cenPos, Ref<Object> point);
    bool IsCentering() const { return center; }
    /// Degrees to the right and up.
    void Rotate(float x, float y);
    void SetIgnoreInput(bool ignore) { ignoreInput = ignore; }
    void StopRotation() { rotate = false; }

    static void Describe(Type<RotateDragSphere>& type);

private:
    void Frame() override;
    Routine LockCenter();
    void Drag();
    void Spin();
    void TurnToSpot();
    Object& Pivot() const { return *childObj->Parent(); }

    Vec3 targetScrnPos;
    Ref<Object> target;
    float inertiaX = 0, inertiaY = 0;  ///< degrees per frame
    bool rotate = false, center = false;
    bool lockCenter = false;  ///< so that the tap which asked for a turn does not drag
};

}  // namespace talvoran
