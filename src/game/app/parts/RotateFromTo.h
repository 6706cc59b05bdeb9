#pragma once

#include "engine/animation/Easing.h"
#include "game/missions/clocks/NormProgressTime.h"

namespace talvoran {

/// Eases its object from one rotation to another.
class RotateFromTo : public Component {
public:
    Vec3 from, to;   ///< degrees
    float time = 1;  ///< seconds; the first rotation fixes it for all later ones
    Easing easing = Easing::Linear;
    bool local = false;

    /// Uses the object's own component, or gives it one.
    static void Rotate(Object& object, Vec3 from, Vec3 to, float time, bool localRotation, Easing easingFunc);
    void Setup(Vec3 start, Vec3 end, float seconds, bool localRotation, Easing easingFunc);
    void Rotate();
    void setNormRot(float t);
    void ReachedEnd() { setNormRot(1); }

    static void Describe(Type<RotateFromTo>& type);

private:
    NormProgressTime& Clock();

    Quat quatFrom, quatTo;
    Ref<NormProgressTime> progress;
};

}  // namespace talvoran
