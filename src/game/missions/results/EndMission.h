#pragma once

#include <string>

#include "engine/scene/SceneSingle.h"
#include "engine/ui/Geometry.h"

namespace talvoran {

class IUIShowHide;
class Image;
class RateUS;
class SpriteText;
class Text;

/// Turns a finished mission into money, a rank and a saved result, and shows them over a closing shot of the aircraft.
/// After a failure it leads to the question of a retry.
class EndMission : public Component, public SceneSingle<EndMission> {
public:
    // Scoring.
    int enemiesKilledBonus = 0;   ///< for destroying every enemy
    int killstreakBonus = 0;      ///< for each step of the longest streak
    int remainingArmorBonus = 0;  ///< scaled by the life left, and doubled without a scratch
    List<std::string> campaignTags, freeflightTags, survivalTags;  ///< the rows' global strings, by game mode
    List<std::string> statsTags;                                   ///< those of any other mode
    List<std::string> badgeTags;                                   ///< the ranks' names, lowest first

    bool endGame = false;  ///< the last mission of its campaign
    bool showEnding = true;
    Ref<Object> ejectedPilot;
    float yOffset = 0;            ///< metres; the height of the closing shot
    float showStatsInterval = 0;  ///< seconds from one row to the next

    // The screen on the canvas.
    Ref<Object> canvas;
    Ref<Text> missionNameText, missionClearText, rankText;
    List<Ref<Text>> statsNamesTexts, statsScoresTexts, ffStatsNamesTexts, ffStatsScoresTexts;
    List<Ref<Image>> badgesImages;
    List<Ref<IUIShowHide>> statsElements, freeFlightElements;
    Ref<IUIShowHide> missionCompletedElements, touchToProceedElements, missionFailed;
    Ref<RateUS> rateUS;

    // The plainer screen on the sprite layers.
    Rect backgroundRct, leftColumnProp, rightColumnProp;  ///< percent of the screen
    Color textColor, pointsColor, titleColor, goldColor, failingColor;
    float textProp = 0;   ///< text scale for each pixel of the left column's height
    float badgeProp = 0;  ///< share of the background's width
    List<std::string> badgesFileNames;

    void MissionEnded();
    void MissionClear();
    void MissionFailed();
    void TouchScreen();
    void CheckRetry();
    void DeniedRetry();
    void FinishShowStats();
    void FinishedDisplaying();
    void CheckUnlockContent() { AskForTouch(); }
    void BackFromNewContent();
    /// Where the house ad of the sprite-layer screen returns.
    void EndAd();
    Routine MissionClearStatsOld();
    Routine MissionFailingOld();

    void CalcScores();
    void CampaignScores();
    void SurvivalScores() { CampaignScores(); }
    void FreeFlightScores();
    const List<Ref<IUIShowHide>>& GetElementsByGameMode() const;

    static void Describe(Type<EndMission>& type);

private:
    void Created() override { (void)RegisterOrDestroy(); }
    void Started() override;

    void Earn(int row, int money);
    void ShutPresentationDown();
    void FrameClosingShot();
    std::string RankLine() const;
    void RecordResult();
    void SaveProfile();
    void AskForTouch();
    Routine MissionClearStats();
    Routine MissionFailing();
    Routine WaitRateUs();
    SpriteText& AddCentredText(const std::string& words, float size, Vec2 fromCentre);
    SpriteText& AddCell(const Rect& columnProp, int row, const std::string& words, Color color);
    void AddBadgeRow();

    List<std::string> statsNames, statsScores;
    int totalScoreEarned = 0;
    int badgeIndex = 0;
    bool waitingConfirm = false;
    bool backedFromAd = false;
    float txtSize = 0;
};

}  // namespace talvoran
