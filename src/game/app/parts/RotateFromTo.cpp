#include "game/app/parts/RotateFromTo.h"

#include "engine/scene/Type.h"

namespace talvoran {

void RotateFromTo::Describe(Type<RotateFromTo>& type) {
    type.Field("from", &RotateFromTo::from)
        .Field("to", &RotateFromTo::to)
        .Field("time", &RotateFromTo::time)
        .Field("easing", &RotateFromTo::easing)
        .Field("local", &RotateFromTo::local)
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
    from = start;
    to = end;
    time = seconds;
    local = localRotation;
    easing = easingFunc;
    Clock();
}

NormProgressTime& RotateFromTo::Clock() {
    if (!progress) {
        progress = Owner().Add<NormProgressTime>();
        progress->onChanged.Subscribe(this, &RotateFromTo::setNormRot);
        progress->onReachedOne.Subscribe(this, &RotateFromTo::ReachedEnd);
        progress->time = time;
    }
    return *progress;
}

void RotateFromTo::Rotate() {
    quatFrom = Euler(from);
    quatTo = Euler(to);
    Clock().Begin(false);
}

void RotateFromTo::setNormRot(float t) {
    const Quat rotation = Lerp(quatFrom, quatTo, Ease(easing, Clamp01(t)));
    if (local)
        Owner().SetLocalRotation(rotation);
    else
        Owner().SetRotation(rotation);
}

}  // namespace talvoran
