/*
 * Two components that place copies of objects along a BezierSpline. Both turn a copy's index into
 * a place from 0 to 1 and ask the spline for the point and direction there. The first can ease,
 * reverse and scale its row; the second cycles through a list of items. Places are shares of the
 * spline's t, not of its length, so copies stand closer together on shorter curves.
 */
#include "game/missions/splines/SplineCopies.h"

#include "engine/scene/Type.h"

namespace talvoran {

void InstantiateTemplateAlongSplineRuntime::Describe(Type<InstantiateTemplateAlongSplineRuntime>& type) {
    using Self = InstantiateTemplateAlongSplineRuntime;
    type.Field("template", &Self::templateObject)
        .Field<&Self::parent>()
        .Field<&Self::spline>()
        .Field<&Self::easingFunc>()
        .Field<&Self::totalInstance>()
        .Range(0, 1000)
        .Field<&Self::invertedSplineDir>()
        .Field<&Self::instantiateWhenCreated>()
        .Field<&Self::changeScale>()
        .Field<&Self::startScale>()
        .Field<&Self::endScale>()
        .Field<&Self::scaleEasingFunc>()
        .Operation("InstantiateAll", &Self::InstantiateAll)
        .Operation("ClearParent", &Self::ClearParent);
}
TALVORAN_COMPONENT(InstantiateTemplateAlongSplineRuntime);

void InstantiateTemplateAlongSplineRuntime::Created() {
    // Settled before anything is made, since InstantiateAll and ClearParent both rely on it.
    if (!parent) parent = Owner();
    if (instantiateWhenCreated) InstantiateAll();
}

void InstantiateTemplateAlongSplineRuntime::InstantiateAll() {
    // A totalInstance of 0 would divide by zero below.
    if (!templateObject || !spline || totalInstance == 0) return;
    for (int i = 0; i <= totalInstance; ++i) {
        const float even = static_cast<float>(i) / static_cast<float>(totalInstance);
        // With 4 gaps and linear easing the places are 0, 0.25, 0.5, 0.75 and 1, or the same from
        // 1 down to 0 when inverted.
        const float place = Ease(easingFunc, invertedSplineDir ? 1 - even : even);
        const Vec3 direction = spline->GetDirection(place) * (invertedSplineDir ? -1.f : 1.f);
        const Ref<Object> copy = Instantiate(templateObject, spline->GetPoint(place), LookRotation(direction), parent);
        if (!changeScale) continue;
        const float blend = Ease(scaleEasingFunc, place);
        // Swapping the ends makes up for place running from 1 to 0: with linear easing, the first
        // copy made gets startScale in both directions.
        copy->SetLocalScale(invertedSplineDir ? Lerp(endScale, startScale, blend) : Lerp(startScale, endScale, blend));
    }
}

void InstantiateTemplateAlongSplineRuntime::ClearParent() {
    // Takes in every child of parent, not just the copies made here. The walk uses its own list,
    // as destroying a child changes the parent's.
    const List<Ref<Object>> copies = parent->Children();
    for (int i = copies.Count() - 1; i >= 0; --i) copies[i]->DestroyNow();
}

void SplineDecorator::Describe(Type<SplineDecorator>& type) {
    type.Field<&SplineDecorator::spline>()
        .Field<&SplineDecorator::frequency>()
        .Field<&SplineDecorator::lookForward>()
        .Field<&SplineDecorator::items>();
}
TALVORAN_COMPONENT(SplineDecorator);

void SplineDecorator::Created() {
    // An empty list gives 0 steps, so the remainder by items.Count() below is not reached.
    const int steps = frequency * items.Count();
    for (int i = 0; i < steps; ++i) {
        // On a loop, places 0 and 1 coincide, so 4 steps stand at 0, 0.25, 0.5 and 0.75; on an
        // open spline they stand at 0, 1/3, 2/3 and 1. A single step divides by 1 instead of 0.
        const float place =
            static_cast<float>(i) / static_cast<float>(spline->Loop() || steps == 1 ? steps : steps - 1);
        const Ref<Object> item = items[i % items.Count()];
        Instantiate(item, spline->GetPoint(place),
                    lookForward ? LookRotation(spline->GetDirection(place)) : item->Rotation(), Owner());
    }
}

}  // namespace talvoran
