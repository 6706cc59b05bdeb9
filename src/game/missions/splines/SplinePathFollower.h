#pragma once

#include "game/core/Events.h"
#include "game/missions/splines/BezierSpline.h"

namespace talvoran {

enum class SplineWalkerMode { Once, Loop, PingPong };

/// Moves an object along a spline in a set time.
class SplinePathFollower : public Component {
public:
    Ref<BezierSpline> spline;
    float duration = 0;  ///< seconds for one pass
    bool lookForward = false;
    bool beginAtStart = false;
    bool sendDirEvent = false;
    float dirPrediction = 0.05f;  ///< how far along the spline `onDir` looks ahead
    SplineWalkerMode mode = SplineWalkerMode::Once;
    float progress = 0;     ///< of this pass, 0..1
    bool inverted = false;  ///< from the spline's end to its start
    Vec3Event onDir;
    FloatEvent onNorm;  ///< the place on the spline
    Event<> onFinished;

    void Begin();
    void Begin(float seconds);
    void Begin(float seconds, Ref<BezierSpline> path);
    /// Moves `target` in place of its own object.
    void Begin(float seconds, Ref<BezierSpline> path, Ref<Object> target);
    void Begin(float seconds, Ref<BezierSpline> path, Ref<Object> target, bool fromTheEnd);
    void Finished();

    static void Describe(Type<SplinePathFollower>& type);

private:
    void Started() override;
    void Frame() override;
    void SetNormPosition();

    bool goingForward = true;
    bool begun = false;
    Ref<Object> _transf;
};

}  // namespace talvoran
