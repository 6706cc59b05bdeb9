/*
 * Keeps a stock of objects ready and lets them go one by one. Load makes them all at the start,
 * switched off and attached to the carrier; Drop starts a routine that hands each to Release,
 * which detaches, activates and pushes it.
 */
#include "game/enemies/ObjectDropper.h"

#include "engine/physics/Body.h"
#include "engine/scene/Type.h"
#include "game/weapons/RandomVector.h"

namespace talvoran {

List<Ref<Object>> Payload::Load(Ref<Object> pref, int count, Vec3 position, Quat rotation, Ref<Object> carrier) {
    List<Ref<Object>> objects;
    for (int i = 0; i < count; ++i) {
        objects.push_back(Instantiate(pref, position, rotation));
        objects.back()->SetActive(false);
        objects.back()->SetParent(carrier);
    }
    return objects;
}

void Payload::Release(Object& object, Vec3 push) {
    object.SetParent(nullptr);
    object.SetActive(true);
    // The object must have a Body. The push follows the object's own axes, not the world's.
    object.Get<Body>()->Push(push, Space::Self);
}

void ObjectDropper::Describe(Type<ObjectDropper>& type) {
    type.Field<&ObjectDropper::objPref>()
        .Field<&ObjectDropper::totalObjs>()
        .Range(0, 1000)
        .Field<&ObjectDropper::speed>()
        .Field<&ObjectDropper::dropInterval>()
        .Min(0)
        .Field<&ObjectDropper::randomDirection>()
        .Field<&ObjectDropper::direction>()
        .Field<&ObjectDropper::minDir>()
        .Field<&ObjectDropper::maxDir>()
        .Field<&ObjectDropper::startRef>()
        .Operation("Drop", &ObjectDropper::Drop);
}
TALVORAN_COMPONENT(ObjectDropper);

void ObjectDropper::Started() {
    if (!startRef) startRef = Owner();
    objects = Payload::Load(objPref, totalObjs, startRef->Position(), Quat(), Owner());
}

void ObjectDropper::Drop() {
    // A call during a running drop is ignored. Five objects at an interval of 0.5 are out after 2
    // seconds, but the routine waits once more after the last, so a new drop can start only after
    // 2.5.
    if (!IsRoutineRunning("Dropping")) StartRoutine("Dropping", Dropping());
}

Routine ObjectDropper::Dropping() {
    for (const Ref<Object>& object : objects) {
        // One that is already gone is passed over without a pause.
        if (!object) continue;
        Payload::Release(*object, (randomDirection ? RandomBetween(minDir, maxDir) : direction) * speed);
        co_await Seconds(dropInterval);
    }
}

}  // namespace talvoran
