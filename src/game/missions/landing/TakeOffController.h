#pragma once

#include "engine/animation/Easing.h"
#include "engine/scene/Component.h"
#include "game/core/Events.h"

namespace talvoran {

class DistanceNorm;
class DummyAirplane;

/// A take-off run: the faster the display aircraft goes, the higher it rises, and near the end of the run it must be
/// high enough. Its object also carries the `DistanceNorm` that measures the run, and the `DummyAirplane`.
class TakeOffController : public Component {
public:
    // Speeds are metres per sixtieth of a second.
    float acceleration = 10;  ///< speed gained per second
    float maxSpeed = 350;
    bool beginAtStart = false;
    Ref<Object> targetTransf;  ///< what is moved
    float endHeight = 100;     ///< metres, at full speed
    Easing easeHightFunc = Easing::Linear;
    Vec3 startRot, endRot;  ///< degrees
    Easing easeRotationFunc = Easing::Linear;
    Event<> onBegin, onEnd, onFailed;
    FloatEvent onNormState;     ///< how far it has lifted off, 0..1
    FloatEvent onNormDistance;  ///< the share of the run covered

    void Begin();
    void SetAcceleration(bool accelerate) { accelerating = accelerate; }
    void Reset();
    void Finished();
    void Failed();
    bool HasEnoughHeight() const { return targetTransf->Position().y >= 0.8f * endHeight; }
    /// `t` is the share of the top speed; nothing lifts below a third.
    void SetNormState(float t);
    void SetNormHeight(float t);
    void SetNormRotation(float t);

    static void Describe(Type<TakeOffController>& type);

private:
    void Started() override;
    void Frame() override;
    bool IsPastTheEnd() const;

    Ref<DistanceNorm> distanceNorm;
    Ref<DummyAirplane> dummyAirp;
    Vec3 startPos;
    float speed = 0;
    bool accelerating = false;
};

}  // namespace talvoran
