/*
 * Starts the position tween and applies its result: a run goes through the shared clock, which
 * calls back into Tween, and Tween hands the eased fraction to Place.
 */
#include "game/app/parts/MoveFromTo.h"

#include "engine/scene/Type.h"

namespace talvoran {

void MoveFromTo::Describe(Type<MoveFromTo>& type) {
    // The lambda selects the member Move, because the static overload makes the bare name
    // ambiguous.
    type.Base<Tween>()
        .Operation("Move", [](MoveFromTo& self) { self.Move(); })
        .Operation("setNormPos", &MoveFromTo::setNormPos);
}
TALVORAN_COMPONENT(MoveFromTo);

void MoveFromTo::Move(Object& obj, Vec3 from, Vec3 to, float time, bool localPosition, Easing easingFunc) {
    MoveFromTo& move = obj.GetOrAdd<MoveFromTo>();
    move.Setup(from, to, time, localPosition, easingFunc);
    move.Move();
}

void MoveFromTo::Move() {
    NormProgressTime& clock = Clock();
    // Clock() copies the duration only when it makes the clock. A reused one gets it here, before
    // Begin computes its inverse.
    clock.time = time;
    clock.Begin(false);
}

void MoveFromTo::Place(float fraction) {
    const Vec3 position = Lerp(from, to, fraction);
    local ? Owner().SetLocalPosition(position) : Owner().SetPosition(position);
}

}  // namespace talvoran
