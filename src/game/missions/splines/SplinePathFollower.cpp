/*
 * Begin resets progress and enables the component; Frame then advances progress by the share of
 * duration that has passed. SetNormPosition turns it into a place on the spline, moves the target
 * and raises the events. The longer forms of Begin store their extra argument and hand over to a
 * shorter one.
 */
#include "game/missions/splines/SplinePathFollower.h"

#include "engine/scene/Type.h"

namespace talvoran {

void SplinePathFollower::Describe(Type<SplinePathFollower>& type) {
    using Self = SplinePathFollower;
    type.Field<&Self::spline>()
        .Field<&Self::duration>()
        .Field<&Self::lookForward>()
        .Field<&Self::beginAtStart>()
        .Field<&Self::sendDirEvent>()
        .Field<&Self::dirPrediction>()
        .Field<&Self::mode>()
        .Field<&Self::inverted>()
        .Field<&Self::onDir>()
        .Field<&Self::onNorm>()
        .Field<&Self::onFinished>()
        .Operation("Begin", [](Self& self) { self.Begin(); })
        .Operation("Begin", [](Self& self, float seconds) { self.Begin(seconds); })
        .Operation("Finished", &Self::Finished);
}
TALVORAN_COMPONENT(SplinePathFollower);

void SplinePathFollower::Started() {
    // Begin may have been called before this runs; going on would restart the pass or switch it
    // off.
    if (begun) return;
    if (beginAtStart)
        Begin();
    else
        SetEnabled(false);
}

void SplinePathFollower::Begin() {
    if (!_transf.WasSet()) _transf = Owner();
    begun = true;
    progress = 0;
    SetEnabled(true);
    // Places the target at once, instead of leaving it where it was until the next Frame.
    SetNormPosition();
}

void SplinePathFollower::Begin(float seconds) {
    duration = seconds;
    Begin();
}

void SplinePathFollower::Begin(float seconds, Ref<BezierSpline> path) {
    spline = path;
    Begin(seconds);
}

void SplinePathFollower::Begin(float seconds, Ref<BezierSpline> path, Ref<Object> target) {
    _transf = target;
    Begin(seconds, path);
}

void SplinePathFollower::Begin(float seconds, Ref<BezierSpline> path, Ref<Object> target, bool fromTheEnd) {
    inverted = fromTheEnd;
    Begin(seconds, path, target);
}

void SplinePathFollower::Frame() {
    // A duration of 0 or less covers the whole pass in one frame.
    const float step = duration > 0 ? Time::Delta() / duration : 1;
    progress += goingForward ? step : -step;
    if (progress < 0) {
        // Reflects the overshoot: -0.03 becomes 0.03, moving forward again.
        progress = -progress;
        goingForward = true;
    } else if (progress > 1) {
        switch (mode) {
            case SplineWalkerMode::Once:
                // Ends exactly on the last point, however far the step overshot, and reports that
                // place before onFinished.
                progress = 1;
                SetNormPosition();
                return Finished();
            // Both modes keep the overshoot so that no time is lost: 1.04 becomes 0.04 in a loop,
            // or 0.96 on the way back.
            case SplineWalkerMode::Loop: progress -= 1; break;
            case SplineWalkerMode::PingPong: progress = 2 - progress; goingForward = false;
        }
    }
    SetNormPosition();
}

void SplinePathFollower::Finished() {
    // Disabled before the event, so that a listener that calls Begin leaves the component running.
    SetEnabled(false);
    onFinished();
}

void SplinePathFollower::SetNormPosition() {
    const float place = inverted ? 1 - progress : progress;
    const Vec3 point = spline->GetPoint(place);
    _transf->SetLocalPosition(point);
    onNorm(place);
    if (!lookForward) return;
    // Inverted travel runs against the spline's direction, so both the tangent and the look-ahead
    // change sign.
    const float ahead = inverted ? -1 : 1;
    // From 0.5 with a dirPrediction of 0.05 this asks at 0.55, or at 0.45 when inverted. Past an
    // end, the spline clamps to that end.
    if (sendDirEvent) onDir(ahead * spline->GetDirection(place + ahead * dirPrediction));
    // Adding the direction to a point far from the origin would round it, and the object would tremble.
    const Vec3 direction = point - _transf->Position() + ahead * spline->GetDirection(place);
    // A zero vector has no direction to face, so the rotation is then left as it was.
    if (direction != Vec3()) _transf->SetRotation(LookRotation(direction));
}

}  // namespace talvoran
