#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

/// Cubic curves. `t` is clamped to 0..1.
namespace Bezier {
Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
}  // namespace Bezier

/// How the two handles of an end point hang together while the spline is edited.
enum class BezierControlPointMode { Free, Aligned, Mirrored };

/// A path of cubic curves laid end to end. Its points are local to its object; what it answers is in the world.
class BezierSpline : public Component {
public:
    List<Vec3> points;                   ///< end, handle, handle, end, handle, ...: 3n + 1 for n curves
    List<BezierControlPointMode> modes;  ///< one for each end point; those left out are free

    int CurveCount() const { return (points.Count() - 1) / 3; }
    int ControlPointCount() const { return points.Count(); }
    Vec3 GetControlPoint(int i) const { return points[i]; }
    Vec3 GetPoint(float t) const;
    Vec3 GetVelocity(float t) const;
    Vec3 GetDirection(float t) const { return Normalized(GetVelocity(t)); }
    /// Along `samples` straight pieces.
    float GetLength(int samples) const;

    bool Loop() const { return loop; }
    /// Turning it on closes the spline.
    void SetLoop(bool closed);
    /// An end point takes its handles along.
    void SetControlPoint(int i, Vec3 point);
    BezierControlPointMode GetControlPointMode(int i) const;
    void SetControlPointMode(int i, BezierControlPointMode mode);
    /// Brings the handle opposite to point `i` in line with their mode.
    void EnforceMode(int i);
    void AddCurve();
    void Reset();

    static void Describe(Type<BezierSpline>& type);

private:
    Vec3 Evaluate(Vec3 (*formula)(Vec3, Vec3, Vec3, Vec3, float), float t) const;

    bool loop = false;
};

/// Two points for a designer to place.
class Line : public Component {
public:
    Vec3 p0, p1;

    static void Describe(Type<Line>& type);
};

}  // namespace talvoran
