/*
 * Turns its object by interpolating between two quaternions. Rotate converts the angles and starts
 * the clock, whose ticks come back through Tween to Place.
 */
#include "game/app/parts/RotateFromTo.h"

#include "engine/scene/Type.h"

namespace talvoran {

void RotateFromTo::Describe(Type<RotateFromTo>& type) {
    type.Base<Tween>()
        .Operation("Rotate", [](RotateFromTo& self) { self.Rotate(); })
        .Operation("setNormRot", &RotateFromTo::setNormRot);
}
TALVORAN_COMPONENT(RotateFromTo);

void RotateFromTo::Rotate(Object& object, Vec3 from, Vec3 to, float time, bool localRotation, Easing easingFunc) {
    RotateFromTo& rotation = object.GetOrAdd<RotateFromTo>();
    rotation.Setup(from, to, time, localRotation, easingFunc);
    rotation.Rotate();
}

void RotateFromTo::Setup(Vec3 start, Vec3 end, float seconds, bool localRotation, Easing easingFunc) {
    Tween::Setup(start, end, seconds, localRotation, easingFunc);
    // Makes the clock at once, so that it takes its duration from this first setup.
    Clock();
}

void RotateFromTo::Rotate() {
    // The angles are converted once per run, so changes to `from` and `to` show only after the
    // next Rotate. Whole turns are lost: 0 and 360 degrees are the same orientation.
    quatFrom = Euler(from);
    quatTo = Euler(to);
    Clock().Begin(false);
}

void RotateFromTo::Place(float fraction) {
    const Quat rotation = Lerp(quatFrom, quatTo, fraction);
    if (local)
        Owner().SetLocalRotation(rotation);
    else
        Owner().SetRotation(rotation);
}

}  // namespace talvoran
