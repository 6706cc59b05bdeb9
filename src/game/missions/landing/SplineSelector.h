#pragma once

#include <string>

#include "game/missions/splines/BezierSpline.h"

namespace talvoran {

/// The approach paths of a landing scene, in groups named "easy", "medium" and "hard".
class SplineSelector : public Component {
public:
    struct SplineGroup {
        std::string keyName;
        List<Ref<BezierSpline>> splines;

        static void Describe(Type<SplineGroup>& type);
    };
    List<SplineGroup> groups;

    /// Counted through all groups.
    Ref<BezierSpline> GetSpline(int index) const { return EverySplines()[index]; }
    List<Ref<BezierSpline>> GetSplines(const std::string& key) const;
    /// Absent when there is none to choose from.
    Ref<BezierSpline> GetRandomForKey(const std::string& key) const;
    Ref<BezierSpline> GetRandomSpline() const;

    static void Describe(Type<SplineSelector>& type);

private:
    List<Ref<BezierSpline>> EverySplines() const;
};

}  // namespace talvoran
