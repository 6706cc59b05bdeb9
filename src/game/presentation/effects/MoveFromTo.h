#pragma once

#include "engine/animation/Easing.h"
#include "engine/scene/Component.h"

namespace talvoran {

class NormProgressTime;

/// Slides its object between two points.
class MoveFromTo : public Component {
public:
    Vec3 from, to;
    float time = 0;  ///< seconds
    Easing easing = Easing::Linear;
    bool local = false;

    /// Reuses the object's component, if it has one.
    static void Move(Object& obj, Vec3 from, Vec3 to, float time, bool localPosition, Easing easingFunc);
    void Setup(Vec3 start, Vec3 end, float seconds, bool localPosition, Easing easingFunc);
    void Move();
    void setNormPos(float t);
    void ReachedEnd() { setNormPos(1); }

    static void Describe(Type<MoveFromTo>& type);

private:
    Ref<NormProgressTime> _normProgress;
};

}  // namespace talvoran
