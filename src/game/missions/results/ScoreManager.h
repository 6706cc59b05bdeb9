#pragma once

#include <queue>

#include "engine/scene/SceneSingle.h"

namespace talvoran {

class SpriteText;

/// Adds up a mission's rewards, and shows those that follow each other closely as one growing streak.
class ScoreManager : public Component, public SceneSingle<ScoreManager> {
public:
    Color textColor;
    float comboInterval = 0;   ///< seconds that a streak waits for its next reward
    float textScale = 0;       ///< times a tenth of the screen's height
    float animDuration = 0;    ///< seconds of each reward's pulse
    float appearDuration = 0;  ///< seconds of the fade in, and of the fade out
    Rect positionPerc;         ///< x and y: shares of the screen, right and down from its centre
    Vec3 targetScale{1};

    int TotalMissionScore() const { return totalMissionScored; }
    /// The longest streak.
    int MaxMultiplier() const { return maxMultiplier; }
    void Scored(int score);
    /// Rewards still count afterwards, but are not shown.
    void Disable();

    static void Describe(Type<ScoreManager>& type);

private:
    void Created() override { (void)RegisterOrDestroy(); }
    void Started() override;
    Routine Animating();

    std::queue<int> waitingToAdd;
    bool showing = false;
    Ref<SpriteText> text;
    int totalMissionScored = 0;
    int maxMultiplier = 0;
};

}  // namespace talvoran
