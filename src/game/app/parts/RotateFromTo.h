#pragma once

#include "game/app/parts/Tween.h"

namespace talvoran {

/// Eases its object from one rotation to another, given in degrees. The first rotation fixes the clock's duration for
/// all later ones.
class RotateFromTo : public Tween {
public:
    RotateFromTo() { time = 1; }

    /// Uses the object's own component, or gives it one.
    static void Rotate(Object& object, Vec3 from, Vec3 to, float time, bool localRotation, Easing easingFunc);
    void Setup(Vec3 start, Vec3 end, float seconds, bool localRotation, Easing easingFunc);
    void Rotate();
    void setNormRot(float t) { SetProgress(t); }

    static void Describe(Type<RotateFromTo>& type);

private:
    void Place(float fraction) override;

    Quat quatFrom, quatTo;
};

}  // namespace talvoran
