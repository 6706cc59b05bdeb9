#pragma once

#include "engine/animation/Easing.h"
#include "game/missions/splines/BezierSpline.h"

namespace talvoran {

/// Lays copies of a template from one end of a spline to the other, such as the gates of an approach.
class InstantiateTemplateAlongSplineRuntime : public Component {
public:
    Ref<Object> templateObject;  ///< "template" in data
    Ref<Object> parent;          ///< its own object if unset
    Ref<BezierSpline> spline;
    Easing easingFunc = Easing::Linear;
    int totalInstance = 0;  ///< the gaps; there is one copy more
    bool invertedSplineDir = false;
    bool instantiateWhenCreated = false;
    bool changeScale = false;
    Vec3 startScale, endScale;
    Easing scaleEasingFunc = Easing::Linear;

    void InstantiateAll();
    void ClearParent();

    static void Describe(Type<InstantiateTemplateAlongSplineRuntime>& type);

private:
    void Created() override;
};

/// Repeats a row of templates evenly along a spline.
class SplineDecorator : public Component {
public:
    Ref<BezierSpline> spline;
    int frequency = 0;  ///< how often the row is laid
    bool lookForward = false;
    List<Ref<Object>> items;

    static void Describe(Type<SplineDecorator>& type);

private:
    void Created() override;
};

}  // namespace talvoran
