#pragma once

#include "game/app/parts/Tween.h"

namespace talvoran {

/// Slides its object between two points.
class MoveFromTo : public Tween {
public:
    /// Reuses the object's component, if it has one.
    static void Move(Object& obj, Vec3 from, Vec3 to, float time, bool localPosition, Easing easingFunc);
    void Setup(Vec3 start, Vec3 end, float seconds, bool localPosition, Easing easingFunc) {
        Tween::Setup(start, end, seconds, localPosition, easingFunc);
    }
    /// Runs over the present `time`.
    void Move();
    void setNormPos(float t) { SetProgress(t); }

    static void Describe(Type<MoveFromTo>& type);

private:
    void Place(float fraction) override;
};

}  // namespace talvoran
