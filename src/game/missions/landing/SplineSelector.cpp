/*
 * Picks a path at random, from one named group or from all of them, or by its place in the joined
 * list.
 */
#include "game/missions/landing/SplineSelector.h"

#include "engine/math/Random.h"
#include "engine/scene/Type.h"

namespace talvoran {

namespace {

Ref<BezierSpline> AnyOf(const List<Ref<BezierSpline>>& splines) {
    // The count is passed as the upper bound, so Range has to leave it out.
    return splines.empty() ? nullptr : splines[Random::Range(0, splines.Count())];
}

}  // namespace

void SplineSelector::SplineGroup::Describe(Type<SplineGroup>& type) {
    type.Field<&SplineGroup::keyName>().Field<&SplineGroup::splines>();
}

void SplineSelector::Describe(Type<SplineSelector>& type) { type.Field<&SplineSelector::groups>(); }
TALVORAN_COMPONENT(SplineSelector);

List<Ref<BezierSpline>> SplineSelector::EverySplines() const {
    List<Ref<BezierSpline>> all;
    // Groups are joined in order: with 2, 3 and 1 splines, index 3 is the second of the second
    // group.
    for (const SplineGroup& group : groups) all.insert(all.end(), group.splines.begin(), group.splines.end());
    return all;
}

List<Ref<BezierSpline>> SplineSelector::GetSplines(const std::string& key) const {
    // The first group with the key wins if two share it.
    for (const SplineGroup& group : groups)
        if (group.keyName == key) return group.splines;
    Log::Error("Key dont exist.");
    return {};
}

Ref<BezierSpline> SplineSelector::GetRandomForKey(const std::string& key) const { return AnyOf(GetSplines(key)); }
Ref<BezierSpline> SplineSelector::GetRandomSpline() const { return AnyOf(EverySplines()); }

}  // namespace talvoran
