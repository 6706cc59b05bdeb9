#pragma once

#include "engine/scene/Component.h"
#include "game/core/Events.h"

namespace talvoran {

/// Reports how much of the distance between two objects is left: 1 when it begins, 0 when they meet.
class DistanceNorm : public Component {
public:
    Ref<Object> target1, target2;
    float checkInterval = 0.1f;     ///< seconds between reports
    float waitToBeginCheck = 0.5f;  ///< seconds
    bool beginAtStart = false;
    FloatEvent onNormDistance;

    void Setup() { _startDistance = GetDistance(); }
    /// Starts the measurement, or starts it over.
    void Begin();
    void Begin(Ref<Object> first, Ref<Object> second);
    void WaitAndBegin();
    float GetDistance() const { return Distance(target1->Position(), target2->Position()); }
    float GetDistanceNorm() const { return Clamp01(GetDistance() / _startDistance); }
    void CheckDistance() { onNormDistance(GetDistanceNorm()); }
    void SetDistanceNorm(float norm) { onNormDistance(Clamp01(norm)); }

    static void Describe(Type<DistanceNorm>& type);

private:
    void Started() override;

    float _startDistance = 0;
};

}  // namespace talvoran
