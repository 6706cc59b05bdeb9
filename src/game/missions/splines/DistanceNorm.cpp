/*
 * Begin stores the starting distance through Setup and then calls CheckDistance at each
 * checkInterval. From a start of 20, a distance of 5 reports 0.25, and 30 still reports 1.
 */
#include "game/missions/splines/DistanceNorm.h"

#include "engine/scene/Type.h"

namespace talvoran {

void DistanceNorm::Describe(Type<DistanceNorm>& type) {
    type.Field<&DistanceNorm::target1>()
        .Field<&DistanceNorm::target2>()
        .Field<&DistanceNorm::checkInterval>()
        .Field<&DistanceNorm::waitToBeginCheck>()
        .Field<&DistanceNorm::beginAtStart>()
        .Field<&DistanceNorm::onNormDistance>()
        .Operation("Setup", &DistanceNorm::Setup)
        .Operation("Begin", [](DistanceNorm& self) { self.Begin(); })
        .Operation("WaitAndBegin", &DistanceNorm::WaitAndBegin)
        .Operation("CheckDistance", &DistanceNorm::CheckDistance)
        .Operation("SetDistanceNorm", &DistanceNorm::SetDistanceNorm);
}
TALVORAN_COMPONENT(DistanceNorm);

void DistanceNorm::Started() {
    if (beginAtStart) Begin();
}

void DistanceNorm::Begin() {
    if (!target1 || !target2) return Log::Error("Target null.");
    Setup();
    // Without this, a second Begin could leave two repeating calls running.
    CancelCalls("CheckDistance");
    CallEvery("CheckDistance", 0, checkInterval, [this] {
        // If a target is lost later, the call goes on repeating but reports nothing.
        if (target1 && target2) CheckDistance();
    });
}

void DistanceNorm::Begin(Ref<Object> first, Ref<Object> second) {
    target1 = first;
    target2 = second;
    Begin();
}

void DistanceNorm::WaitAndBegin() {
    // The starting distance is measured when the wait ends, not when this is called.
    CallAfter("Begin", waitToBeginCheck, [this] { Begin(); });
}

}  // namespace talvoran
