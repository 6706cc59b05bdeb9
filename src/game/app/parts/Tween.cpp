/*
 * Holds what the tweens share: the settings of a run and the clock that drives it.
 */
#include "game/app/parts/Tween.h"

#include "engine/scene/Type.h"

namespace talvoran {

void Tween::Describe(Type<Tween>& type) {
    type.Field<&Tween::from>().Field<&Tween::to>().Field<&Tween::time>().Field<&Tween::easing>().Field<&Tween::local>();
}

void Tween::Setup(Vec3 start, Vec3 end, float seconds, bool localPose, Easing easingFunc) {
    // Both ties must list the values in the same order.
    std::tie(from, to, time, local, easing) = std::tie(start, end, seconds, localPose, easingFunc);
}

NormProgressTime& Tween::Clock() {
    if (!progress) {
        progress = Owner().Add<NormProgressTime>();
        progress->onChanged.Subscribe(this, &Tween::SetProgress);
        // On the final tick this places the object at the end, and the onChanged that follows
        // places it there again.
        progress->onReachedOne.Subscribe(this, &Tween::ReachedEnd);
        // Copied only when the clock is made. A later change to `time` has to be written to the
        // clock by the caller.
        progress->time = time;
    }
    return *progress;
}

}  // namespace talvoran
