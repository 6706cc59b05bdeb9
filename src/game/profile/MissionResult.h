#pragma once

#include <string>

#include "engine/scene/Ref.h"

namespace talvoran {

enum class Difficult { EASY, MEDIUM, HARD, EXTREME };

/// One attempt at a mission. The profile opens it, the mission fills it in, and the profile folds it into its records.
struct MissionResult : Entity {
    int missionID = 0;
    bool success = false;
    bool lostAirplane = false;  ///< cleared again by a restore
    bool freeFlight = false;
    bool failedToProtectedTarget = false;
    int enemiesDestroyed = 0;  ///< percent
    int killstreak = 0;
    int remainingArmour = 0;  ///< percent
    int airplaneID = 0;
    int startingMoney = 0;
    int receivedMoney = 0;
    int remMissiles = 0, remMultis = 0, remBombs = 0, remAGM = 0, remRockets = 0;
    int rank = -1;  ///< 4 is five stars
    int controlType = 0;
    int advancedControls = 0;
    Difficult difficult = Difficult::EASY;
    std::string missionName;  ///< in English
    std::string airplaneName;
    std::string achievementID;
    float time = 0;  ///< seconds

    /// Notes the present control settings.
    void SetControlType();
    /// The present control scheme as analytics names it.
    static std::string GetcontrolTypeName();
};

}  // namespace talvoran
