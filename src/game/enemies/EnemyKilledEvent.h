#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace talvoran {

/// The achievements that a kill moves forward.
class AchievementsInfo : public Component {
public:
    List<std::string> achievementIDs;
    bool isMultipleSteps = false;  ///< a ladder, of which one rung gets a step; otherwise each is unlocked outright

    const List<std::string>& AchievementIDs() const { return achievementIDs; }

    static void Describe(Type<AchievementsInfo>& type);
};

/// On an enemy whose death counts towards achievements.
class EnemyKilledEvent : public Component {
public:
    List<Ref<AchievementsInfo>> achievements;

    bool IsValid() const { return !achievements.empty(); }

    static void Describe(Type<EnemyKilledEvent>& type);
};

}  // namespace talvoran
