#include "game/missions/splines/DistanceNorm.h"

#include "engine/scene/Type.h"

namespace talvoran {

void DistanceNorm::Describe(Type<DistanceNorm>& type) {
    type.Field("target1", &DistanceNorm::target1)
        .Field("target2", &DistanceNorm::target2)
        .Field("checkInterval", &DistanceNorm::checkInterval)
        .Field("waitToBeginCheck", &DistanceNorm::waitToBeginCheck)
        .Field("beginAtStart", &DistanceNorm::beginAtStart)
        .Field("onNormDistance", &DistanceNorm::onNormDistance)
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
    CancelCalls("CheckDistance");
    CallEvery("CheckDistance", 0, checkInterval, [this] {
        if (target1 && target2) CheckDistance();
    });
}

void DistanceNorm::Begin(Ref<Object> first, Ref<Object> second) {
    target1 = first;
    target2 = second;
    Begin();
}

void DistanceNorm::WaitAndBegin() {
    CallAfter("Begin", waitToBeginCheck, [this] { Begin(); });
}

}  // namespace talvoran
