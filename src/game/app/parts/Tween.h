#pragma once

#include "engine/animation/Easing.h"
#include "game/app/parts/NormProgressTime.h"

namespace talvoran {

/// Eases its object from one pose to another over a clock on the same object, which it makes at first use and keeps
/// for later runs. The clock's last value lies a little past the end and some easings overshoot, so the fraction is
/// clamped before and after the easing: a run ends exactly on `to`, whatever the easing.
class Tween : public Component {
public:
    Vec3 from, to;
    float time = 0;  ///< seconds
    Easing easing = Easing::Linear;
    bool local = false;

    void SetProgress(float t) { Place(Clamp01(Ease(easing, Clamp01(t)))); }
    void ReachedEnd() { SetProgress(1); }

    static void Describe(Type<Tween>& type);

protected:
    void Setup(Vec3 start, Vec3 end, float seconds, bool localPose, Easing easingFunc);
    /// Made with the duration that `time` holds then.
    NormProgressTime& Clock();
    /// Puts the object `fraction` of the way, which is within 0 to 1.
    virtual void Place(float fraction) = 0;

private:
    Ref<NormProgressTime> progress;
};

}  // namespace talvoran
