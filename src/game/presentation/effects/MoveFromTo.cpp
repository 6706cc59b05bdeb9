/*
 * Slides an object from one point to another over a set time. Setup stores the values of a run,
 * Move starts a NormProgressTime clock on the same object, and the clock's events call setNormPos,
 * which turns progress into a position. The static Move does both steps on a component that it
 * finds or adds.
 */
#include "game/presentation/effects/MoveFromTo.h"

#include "engine/scene/Type.h"
#include "game/missions/clocks/NormProgressTime.h"

namespace talvoran {

void MoveFromTo::Describe(Type<MoveFromTo>& type) {
    type.Field("from", &MoveFromTo::from)
        .Field("to", &MoveFromTo::to)
        .Field("time", &MoveFromTo::time)
        .Field("easing", &MoveFromTo::easing)
        .Field("local", &MoveFromTo::local)
        .Operation("Move", [](MoveFromTo& self) { self.Move(); })
        .Operation("setNormPos", &MoveFromTo::setNormPos);
}
TALVORAN_COMPONENT(MoveFromTo);

void MoveFromTo::Move(Object& obj, Vec3 from, Vec3 to, float time, bool localPosition, Easing easingFunc) {
    MoveFromTo& move = obj.GetOrAdd<MoveFromTo>();
    move.Setup(from, to, time, localPosition, easingFunc);
    move.Move();
}

void MoveFromTo::Setup(Vec3 start, Vec3 end, float seconds, bool localPosition, Easing easingFunc) {
    std::tie(from, to, time, local, easing) = std::tie(start, end, seconds, localPosition, easingFunc);
}

void MoveFromTo::Move() {
    // The clock is added and subscribed to on the first run only, so a repeated Move does not
    // stack up handlers.
    if (!_normProgress) {
        _normProgress = Owner().Add<NormProgressTime>();
        _normProgress->onChanged.Subscribe(this, &MoveFromTo::setNormPos);
        _normProgress->onReachedOne.Subscribe(this, &MoveFromTo::ReachedEnd);
    }
    // Copied on each Move, so a changed duration counts from the next run on.
    _normProgress->time = time;
    _normProgress->Begin(false);
}

void MoveFromTo::setNormPos(float t) {
    // Easing bends the progress, not the path. With Linear, going from x = 0 to x = 10, t = 0.25
    // gives x = 2.5.
    const Vec3 position = Lerp(from, to, Ease(easing, t));
    local ? Owner().SetLocalPosition(position) : Owner().SetPosition(position);
}

}  // namespace talvoran
