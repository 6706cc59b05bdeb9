/*
 * Evaluates a chain of cubic curves and keeps their handles in line while points are edited.
 * GetPoint and GetVelocity share Evaluate, which finds the curve for t, and then turn the local
 * result into a world one. SetControlPoint, SetControlPointMode and AddCurve call EnforceMode to
 * adjust the opposite handle. Neighbouring curves share an end point, so curve c uses points 3c to
 * 3c + 3.
 */
#include "game/missions/splines/BezierSpline.h"

#include "engine/scene/Type.h"

namespace talvoran {

Vec3 Bezier::GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    t = Clamp01(t);
    const float u = 1 - t;
    // The four weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vec3 Bezier::GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    t = Clamp01(t);
    const float u = 1 - t;
    return 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

void Line::Describe(Type<Line>& type) { type.Field<&Line::p0>().Field<&Line::p1>(); }
TALVORAN_COMPONENT(Line);

void BezierSpline::Describe(Type<BezierSpline>& type) {
    type.Field<&BezierSpline::points>().Field<&BezierSpline::modes>().Field<&BezierSpline::loop>();
}
TALVORAN_COMPONENT(BezierSpline);

Vec3 BezierSpline::Evaluate(Vec3 (*formula)(Vec3, Vec3, Vec3, Vec3, float), float t) const {
    const float along = Clamp01(t) * static_cast<float>(CurveCount());
    // With three curves, t = 0.5 gives along = 1.5: curve 1, points 3 to 6, halfway. At t = 1
    // along is 3, and the minimum keeps it on curve 2 at its end instead of reading past the
    // points.
    const int curve = std::min(ToInt(along), CurveCount() - 1);
    const int i = 3 * curve;
    return formula(points[i], points[i + 1], points[i + 2], points[i + 3], along - static_cast<float>(curve));
}

Vec3 BezierSpline::GetPoint(float t) const { return Owner().PointToWorld(Evaluate(Bezier::GetPoint, t)); }

Vec3 BezierSpline::GetVelocity(float t) const {
    // A velocity is a difference of points, so it takes the object's scale and rotation but not
    // its position.
    return Owner().Rotation() * (Owner().WorldPose().scale * Evaluate(Bezier::GetFirstDerivative, t));
}

float BezierSpline::GetLength(int samples) const {
    const auto sample = [&](int i) { return GetPoint(static_cast<float>(i) / static_cast<float>(samples)); };
    float length = 0;
    for (int i = 0; i < samples; ++i) length += Distance(sample(i), sample(i + 1));
    return length;
}

void BezierSpline::SetLoop(bool closed) {
    loop = closed;
    if (!loop) return;
    modes.resize(CurveCount() + 1);
    modes.back() = modes.front();
    // The point does not move; the call copies it onto the last point and lines up the handles
    // across the joint.
    SetControlPoint(0, points[0]);
}

void BezierSpline::SetControlPoint(int i, Vec3 point) {
    if (i % 3 == 0) {
        const int last = points.Count() - 1;
        const Vec3 delta = point - points[i];
        // On a closed spline the first and last points are one place, so the handles on both sides
        // move along and last - i names the twin.
        if (loop && (i == 0 || i == last)) {
            points[1] += delta;
            points[last - 1] += delta;
            points[last - i] = point;
        } else {
            if (i > 0) points[i - 1] += delta;
            if (i < last) points[i + 1] += delta;
        }
    }
    points[i] = point;
    EnforceMode(i);
}

BezierControlPointMode BezierSpline::GetControlPointMode(int i) const {
    return modes.HasIndex((i + 1) / 3) ? modes[(i + 1) / 3] : BezierControlPointMode::Free;
}

void BezierSpline::SetControlPointMode(int i, BezierControlPointMode mode) {
    // Maps an end point and its handles to one mode: points 2, 3 and 4 all give 1.
    const int end = (i + 1) / 3;
    modes.resize(CurveCount() + 1);
    modes[end] = mode;
    if (loop && (end == 0 || end == CurveCount())) modes.front() = modes.back() = mode;
    EnforceMode(i);
}

void BezierSpline::EnforceMode(int i) {
    const int end = (i + 1) / 3;
    const BezierControlPointMode mode = GetControlPointMode(i);
    // The outer ends of an open spline have a single handle, so there is nothing to line up.
    if (mode == BezierControlPointMode::Free || (!loop && (end == 0 || end == CurveCount()))) return;

    const int middle = 3 * end;
    // Wraps around the joint of a closed spline: with 7 points, both end 0 and end 6 have handles
    // 5 and 1.
    const int before = middle > 0 ? middle - 1 : points.Count() - 2;
    const int after = middle + 1 < points.Count() ? middle + 1 : 1;
    // The handle on the side of point i stays and the other is rewritten: i = 4 keeps 4 and moves
    // 2. For the end point itself, the handle before it stays.
    const auto [fixed, enforced] = i <= middle ? std::pair{before, after} : std::pair{after, before};
    Vec3 tangent = points[middle] - points[fixed];
    // Aligned keeps the moved handle's own distance from the end point; Mirrored takes over the
    // fixed one's.
    if (mode == BezierControlPointMode::Aligned)
        tangent = Normalized(tangent) * Distance(points[middle], points[enforced]);
    points[enforced] = points[middle] + tangent;
}

void BezierSpline::AddCurve() {
    // Must come before the new points, while CurveCount is still the old one, so that the mode
    // pushed next belongs to the new end.
    modes.resize(CurveCount() + 1);
    modes.push_back(modes.back());
    const Vec3 end = points.back();
    for (const float x : {1.f, 2.f, 3.f}) points.push_back(end + Vec3(x, 0, 0));
    // The former last point, now between two curves: with 4 points grown to 7 it is index 3. Its
    // new handle is brought in line here.
    EnforceMode(points.Count() - 4);
    if (!loop) return;
    points.back() = points.front();
    modes.back() = modes.front();
    EnforceMode(0);
}

void BezierSpline::Reset() {
    points = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    modes = {BezierControlPointMode::Free, BezierControlPointMode::Free};
}

}  // namespace talvoran
