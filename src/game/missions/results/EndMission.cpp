/*
 * Closes a mission: MissionEnded works out the rows of text, the money and the badge, shuts down
 * the flight and its displays, and then branches on success. A cleared mission reveals its rows
 * from a coroutine, records the result, saves the profile and waits for a touch before the game
 * controller takes over. A failed one leads to the question of a retry. statsNames and statsScores
 * are parallel lists, one entry for each row, that the scoring methods fill and the screens read.
 * The coroutines on the sprite layers draw a plainer screen, and the one for success passes
 * through an ad.
 */
#include "game/missions/results/EndMission.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Type.h"
#include "engine/system/Format.h"
#include "engine/system/Screen.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/sprites/SpriteLayer.h"
#include "engine/ui/sprites/Sprites.h"
#include "game/app/StateKeeper.h"
#include "game/app/Utilities.h"
#include "game/app/parts/Timer.h"
#include "game/enemies/EnemyManager.h"
#include "game/flight/AirplaneMotion.h"
#include "game/flight/MoverController.h"
#include "game/localization/Localization.h"
#include "game/menus/kit/ShowHideUIElement.h"
#include "game/missions/GameController.h"
#include "game/missions/MissionManager.h"
#include "game/missions/freeflight/FreeFlightManager.h"
#include "game/missions/objectives/TimeCountDown.h"
#include "game/missions/radio/AvatarPlayback.h"
#include "game/missions/results/EndingSequence.h"
#include "game/missions/results/ScoreManager.h"
#include "game/presentation/camera/FollowAirplane.h"
#include "game/presentation/hud/HUD.h"
#include "game/presentation/hud/MinimapCamera.h"
#include "game/presentation/hud/RadarCamera.h"
#include "game/presentation/hud/UIManager.h"
#include "game/presentation/input/ScreenInput.h"
#include "game/presentation/music/MusicController.h"
#include "game/presentation/targets/EnemyController.h"
#include "game/presentation/targets/TargetArrows.h"
#include "game/profile/ContainerPlayers.h"
#include "game/services/review/RateUS.h"
#include "game/weapons/AirplaneCombat.h"
#include "game/weapons/WeaponManager.h"
#include "game/weapons/pools/MissilePool.h"
#include "game/weapons/targeting/LockTarget.h"

namespace talvoran {

namespace {

using Mode = StateKeeper::gameMode;

// Indexes into both statsNames and statsScores for campaign and survival, so the tag lists of
// those modes need their six entries in this order. Free flight numbers its own three rows.
enum Row { KillsRow, ScoreRow, ComboRow, ArmourRow, RewardRow, TotalRow };

bool IsFreeFlight() { return StateKeeper::Instance().GameMode() == Mode::FREE_FLIGHT; }
Player& Profile() { return *ContainerPlayers::CurrentSelected(); }
MissionResult& Result() { return *Profile().CurrentMission(); }
Mission& CurrentMission() { return *MissionManager::Instance()->CurrentMission(); }
float CourseTime() { return FreeFlightManager::Instance()->timer->CurrentTime(); }
std::string Dollars(int amount) { return "$" + ToText(amount, "N2"); }

void ShowSpriteLayers(bool shown) {
    const UIManager& ui = *UIManager::Instance();
    for (const auto& layer : {ui.uiGameplay, ui.uiText, ui.uiHangarEnd}) layer->Owner().SetActive(shown);
}

/// Lets a text drop in from half as large again.
void Drop(SpriteText& text, float seconds, Easing easing) {
    text.scale = Vec2(1.5f);
    text.ScaleTo(Vec2(1), seconds, easing);
}

}  // namespace

void EndMission::Describe(Type<EndMission>& type) {
    type.Field<&EndMission::enemiesKilledBonus>()
        .Field<&EndMission::killstreakBonus>()
        .Field<&EndMission::remainingArmorBonus>()
        .Field<&EndMission::campaignTags>()
        .Field<&EndMission::freeflightTags>()
        .Field<&EndMission::survivalTags>()
        .Field<&EndMission::statsTags>()
        .Field<&EndMission::badgeTags>()
        .Field<&EndMission::endGame>()
        .Field<&EndMission::showEnding>()
        .Field<&EndMission::ejectedPilot>()
        .Field<&EndMission::yOffset>()
        .Field<&EndMission::showStatsInterval>()
        .Field<&EndMission::canvas>()
        .Field<&EndMission::missionNameText>()
        .Field<&EndMission::missionClearText>()
        .Field<&EndMission::rankText>()
        .Field<&EndMission::statsNamesTexts>()
        .Field<&EndMission::statsScoresTexts>()
        .Field<&EndMission::ffStatsNamesTexts>()
        .Field<&EndMission::ffStatsScoresTexts>()
        .Field<&EndMission::badgesImages>()
        .Field<&EndMission::statsElements>()
        .Field<&EndMission::freeFlightElements>()
        .Field<&EndMission::missionCompletedElements>()
        .Field<&EndMission::touchToProceedElements>()
        .Field<&EndMission::missionFailed>()
        .Field<&EndMission::rateUS>()
        .Field<&EndMission::backgroundRct>()
        .Field<&EndMission::leftColumnProp>()
        .Field<&EndMission::rightColumnProp>()
        .Field<&EndMission::textColor>()
        .Field<&EndMission::pointsColor>()
        .Field<&EndMission::titleColor>()
        .Field<&EndMission::goldColor>()
        .Field<&EndMission::failingColor>()
        .Field<&EndMission::textProp>()
        .Field<&EndMission::badgeProp>()
        .Field<&EndMission::badgesFileNames>()
        .Operation("TouchScreen", &EndMission::TouchScreen)
        .Operation("CheckUnlockContent", &EndMission::CheckUnlockContent)
        .Operation("BackFromNewContent", &EndMission::BackFromNewContent);
}
TALVORAN_COMPONENT(EndMission);

void EndMission::Started() {
    ejectedPilot->SetActive(false);
    // Landing keeps the statsTags set in the scene; the other modes replace them with their own.
    switch (StateKeeper::Instance().GameMode()) {
        case Mode::CAMPAIGN: statsTags = campaignTags; break;
        case Mode::SURVIVAL: statsTags = survivalTags; break;
        case Mode::FREE_FLIGHT: statsTags = freeflightTags; break;
        case Mode::LANDING: break;
    }
    // Ties the text size to the column's height in pixels, so that it follows the screen: a
    // textProp of 0.002 and a column 500 pixels high give a scale of 1.
    txtSize = textProp * RectUtility::PropToRect(leftColumnProp).height;
    // The component stays disabled until MissionEnded turns it on.
    SetEnabled(false);
}

void EndMission::MissionEnded() {
    // Names are appended and the total only grows, so this method expects to run once in a scene.
    for (const std::string& tag : statsTags) statsNames.push_back(Localization::GlobalStr(tag));
    // Makes an empty slot for each name, as the scoring methods assign by index and do not append.
    statsScores.resize(statsNames.size());
    EnemyManager::Instance()->Owner().SetActive(false);
    MissilePool::Instance()->Disable();
    // Scores are read while the score manager and the aircraft are still running; the next call
    // disables both and may move the aircraft.
    CalcScores();
    ShutPresentationDown();
    SetEnabled(true);
    // The ending plays only after a success, with both flags set and the campaign not yet
    // completed. That test comes before this mission's result is recorded. When the ending is
    // over, its callback opens the same clear screen.
    if (!Result().success)
        MissionFailed();
    else if (endGame && showEnding && !Profile().IsCurrentCampaignCompleted())
        EndingSequence::Instance()->Begin([this] { MissionClear(); });
    else
        MissionClear();
    // Runs without waiting for the statistics to finish, since they are shown from a coroutine.
    Profile().PopulateCurrentMissionRemainingMissiles();
}

void EndMission::CalcScores() {
    switch (StateKeeper::Instance().GameMode()) {
        case Mode::CAMPAIGN: return CampaignScores();
        case Mode::SURVIVAL: return SurvivalScores();
        case Mode::FREE_FLIGHT: return FreeFlightScores();
        case Mode::LANDING: return;
    }
}

// Writes a row and adds its money to the total in one step, so the two cannot drift apart.
void EndMission::Earn(int row, int money) {
    statsScores[row] = Dollars(money);
    totalScoreEarned += money;
}

void EndMission::CampaignScores() {
    const Mission& mission = CurrentMission();
    const float share = mission.KillsProp();
    Earn(KillsRow, ToInt(share * static_cast<float>(enemiesKilledBonus)));
    statsNames[KillsRow] += "  " + mission.KillsBalance();
    // Stored as a percentage: a share of 0.5 becomes 50.
    Result().enemiesDestroyed = ToInt(share * 100);

    Earn(ScoreRow, ScoreManager::Instance()->TotalMissionScore());

    const int combo = ScoreManager::Instance()->MaxMultiplier();
    Earn(ComboRow, killstreakBonus * combo);
    statsNames[ComboRow] += Format("  {0}", combo);
    Result().killstreak = combo;

    const float life = AirplaneMotion::Instance()->LifeNormalized();
    // The doubling needs a life of exactly 1, so the slightest damage loses it. With a bonus of
    // 500, full life pays 1000 and half life 250.
    Earn(ArmourRow, ToInt(life * static_cast<float>(remainingArmorBonus)) * (life == 1 ? 2 : 1));
    Result().remainingArmour = ToInt(AirplaneMotion::Instance()->LifePercent());
    statsNames[ArmourRow] += Format("  {0}%", Result().remainingArmour);

    Earn(RewardRow, mission.reward);
    // Written directly and after the other rows, because Earn would add the total to itself.
    statsScores[TotalRow] = Dollars(totalScoreEarned);

    // Kills give up to 3 points and life up to 2; one point is always taken off, and another if
    // the aircraft was reset. Full marks give 3 + 2 - 1 = 4, or 3 after a reset. No kills and no
    // life give -1, which the clamp raises to 0, the lowest badge.
    const int rank = ToInt(3 * share) + ToInt(2 * life) - 1 - (GameController::IsAirplaneReseted() ? 1 : 0);
    badgeIndex = Clamp(rank, 0, badgeTags.Count() - 1);
}

void EndMission::FreeFlightScores() {
    const float time = CourseTime();
    const int score = ScoreManager::Instance()->TotalMissionScore();
    // Earn is bypassed because this mode shows its score without a dollar sign; the total still
    // has to grow, as it is what gets recorded.
    totalScoreEarned += score;
    // The fixed indexes 0 to 2 require at least three entries in freeflightTags.
    statsScores[0] = ToText(score, "N2");
    statsScores[1] = Timer::FormatFloatTime(time);
    // The best time, counting this run, which is not recorded yet: with 95 seconds stored and 90
    // flown, the row shows 90.
    statsScores[2] = Timer::FormatFloatTime(std::min(time, Profile().GetMissionTime(CurrentMission().missionID)));
    // Turns a rank that counts from 1 into an index: 3 becomes 2, and both 1 and 0 become 0.
    badgeIndex = std::max(FreeFlightManager::Instance()->CalcRank(badgeTags.Count()) - 1, 0);
    Result().time = time;
}

void EndMission::ShutPresentationDown() {
    MoverController::Instance()->SetEnabled(false);
    AirplaneMotion::Instance()->SetEnabled(false);
    AirplaneCombat::Instance()->SetEnabled(false);
    EnemyCameraControl::Instance()->Disable();
    MinimapCamera::Instance()->OnPause();
    // Cuts off the current line and refuses later ones, so no radio talk runs into the results.
    AvatarPlayback::Instance()->Disable();
    RadarCamera::Instance()->Owner().SetActive(false);
    ScreenInput::Instance()->Deactivate();
    FollowAirplane::Instance()->EndMission();
    ArrowPointerController::Instance()->SetEnabled(false);
    HUD::Instance()->StopConstantWarning();
    HUD::Instance()->Disable();
    LockTarget::Instance()->Disable();
    ScoreManager::Instance()->Disable();
    // The countdown alone may be absent. The other singletons here are used unchecked and must
    // exist in the scene.
    if (const auto countDown = TimeCountDown::Instance()) countDown->SetState(false);
    // Comes after the controls, the aircraft's motion and the follow camera have been told to
    // stop, since it places the aircraft and the camera rig itself.
    FrameClosingShot();
    MusicController::Instance()->MissionEnded(Result().success);
}

void EndMission::FrameClosingShot() {
    FollowAirplane& rig = *FollowAirplane::Instance();
    Object& aircraft = AirplaneMotion::Instance()->Owner();
    Animator& camera = *rig.cam1->Get<Animator>();
    // With the aircraft lost, the shot shows the ejected pilot instead and leaves out all the
    // placing below.
    if (Result().lostAirplane) {
        camera.Play("cameraPilot");
        ejectedPilot->SetActive(true);
        aircraft.SetActive(false);
        return;
    }
    aircraft.SetPosition({0, yOffset, 0});
    AirplaneMotion::Instance()->ResetPlanePosition();
    aircraft.SetRotation({});
    // Shifts the rig from where it stands, whereas the aircraft was given an absolute position. A
    // yOffset of 100 puts the aircraft at height 100 and moves the rig by 106 up and 20 back.
    rig.Owner().Translate({0, yOffset + 6, -20});
    camera.Play("cameraRotating");
}

std::string EndMission::RankLine() const {
    return Localization::GlobalStr("ING_RANK") + ": " + Localization::GlobalStr(badgeTags[badgeIndex]);
}

const List<Ref<IUIShowHide>>& EndMission::GetElementsByGameMode() const {
    return IsFreeFlight() ? freeFlightElements : statsElements;
}

void EndMission::MissionClear() {
    canvas->SetActive(true);
    StartRoutine("MissionClearStats", MissionClearStats());
}

Routine EndMission::MissionClearStats() {
    missionNameText->text = CurrentMission().missionName;
    missionClearText->SetEnabled(true);
    // The text lists of the current mode need at least as many entries as there are rows.
    for (int row = 0; row < statsNames.Count(); ++row) {
        (IsFreeFlight() ? ffStatsNamesTexts : statsNamesTexts)[row]->text = statsNames[row];
        (IsFreeFlight() ? ffStatsScoresTexts : statsScoresTexts)[row]->text = statsScores[row];
    }
    rankText->text = RankLine();
    // Touches the earned badge alone; the others keep the colour they have in the scene.
    badgesImages[badgeIndex]->color = {};
    for (const Ref<IUIShowHide>& element : GetElementsByGameMode()) {
        element->Show();
        // Spaces the elements out so that they appear one by one.
        co_await Seconds(showStatsInterval);
    }
    co_await Seconds(1);
    missionCompletedElements->Show();
    co_await Seconds(1);
    // Nothing is recorded or saved until the whole sequence has been shown.
    FinishedDisplaying();
}

void EndMission::FinishedDisplaying() {
    // The result is added before the profile moves on to the next mission, and the save comes last
    // so that it covers both.
    RecordResult();
    Profile().SelectNextMissionInCurrentCampaign();
    AskForTouch();
    SaveProfile();
}

void EndMission::RecordResult() {
    Profile().AddScore(totalScoreEarned);
    // Free flight also passes its course time; the other modes have none to record.
    if (IsFreeFlight())
        Profile().AddMissionResult(badgeIndex, totalScoreEarned, CourseTime());
    else
        Profile().AddMissionResult(badgeIndex, totalScoreEarned);
}

void EndMission::SaveProfile() {
    // The ammunition left lives in the weapon manager and has to be copied into the profile before
    // the save.
    Profile().AmmoAmount = WeaponManager::Instance()->AmmoAmount();
    Player::Save();
}

void EndMission::AskForTouch() {
    touchToProceedElements->Show();
    waitingConfirm = true;
}

void EndMission::BackFromNewContent() {
    canvas->SetActive(true);
    AskForTouch();
}

void EndMission::TouchScreen() {
    // Taking the flag and clearing it in one step makes a second touch do nothing until
    // AskForTouch sets it again. Touches while the rows are still appearing are ignored for the
    // same reason.
    if (!std::exchange(waitingConfirm, false)) return;
    if (Result().success)
        StartRoutine(WaitRateUs());
    else
        FinishShowStats();
}

// Holds back the exit until the rating prompt is no longer running.
Routine EndMission::WaitRateUs() {
    rateUS->OnAfterMissionStats();
    while (rateUS->IsRunning()) co_await NextFrame();
    FinishShowStats();
}

void EndMission::FinishShowStats() {
    SetEnabled(false);
    touchToProceedElements->Hide();
    GameController::Instance()->FinishedMissionEndedStats();
}

void EndMission::MissionFailed() {
    canvas->SetActive(true);
    StartRoutine(MissionFailing());
}

Routine EndMission::MissionFailing() {
    missionFailed->Show();
    // Leaves the failure message on screen for a moment, as CheckRetry hides the canvas.
    co_await Seconds(0.5f);
    CheckRetry();
}

void EndMission::CheckRetry() {
    ShowSpriteLayers(false);
    canvas->SetActive(false);
    // A refusal comes back through the callback, and DeniedRetry then disables this component and
    // has the controller load.
    GameController::Instance()->CheckRetry([this] { DeniedRetry(); });
}

void EndMission::DeniedRetry() {
    SetEnabled(false);
    GameController::Instance()->Load(false);
}

void EndMission::EndAd() {
    // Only the first return from the ad counts, as the flag is never cleared again.
    if (std::exchange(backedFromAd, true)) return;
    Log::Info("END AD");
    // Brings back the layers that were hidden before the ad.
    ShowSpriteLayers(true);
    if (Result().success)
        AskForTouch();
    else
        CheckRetry();
}

SpriteText& EndMission::AddCentredText(const std::string& words, float size, Vec2 fromCentre) {
    // The size is a multiple of the common text size, so headings keep their proportion to the
    // rows.
    SpriteText& text = UIManager::Instance()->uiText->AddText(words, {}, size * txtSize, Anchor::Center);
    text.PlaceRelative(Anchor::Center, fromCentre);
    return text;
}

SpriteText& EndMission::AddCell(const Rect& columnProp, int row, const std::string& words, Color color) {
    const Rect column = RectUtility::PropToRect(columnProp);
    // Both columns take their top and row height from the left one, which keeps a name and its
    // score level; only x comes from the column itself. A left column at y 100, 600 pixels high
    // with six rows, puts row 2 at 100 + 2 * 100 = 300.
    const float spacing = RectUtility::PropToRect(leftColumnProp).height / static_cast<float>(statsNames.Count());
    const float top = RectUtility::PropToRect(leftColumnProp).y + spacing * static_cast<float>(row);
    SpriteText& text = UIManager::Instance()->uiText->AddText(words, {std::trunc(column.x), std::trunc(top)}, txtSize,
                                                              Anchor::TopLeft, -10);
    text.color = color;
    return text;
}

void EndMission::AddBadgeRow() {
    const float side = RectUtility::PropToRect(backgroundRct).width * badgeProp;
    // A fifth of the way across and 67.5% of the way down: (200, 540) on a screen of 1000 by 800.
    const Vec2 start = Screen::Size() * Vec2(0.5f - 0.3f, 0.5f + 0.175f);
    for (int i = 0; i < badgesFileNames.Count(); ++i) {
        Sprite& badge = UIManager::Instance()->uiHangarEnd->AddSprite(
            badgesFileNames[i], start + Vec2(side * static_cast<float>(i), 0), -10);
        badge.size = Vec2(side);
        // The badges that were not earned stay visible but faint.
        if (i != badgeIndex) badge.color.a = 0.1f;
    }
}

Routine EndMission::MissionClearStatsOld() {
    AddCentredText(CurrentMission().missionName + "\n\n" + Localization::GlobalStr("ING_MISS_CLEAR"), 1, {0, -0.4f})
        .color = titleColor;
    // The last row holds the total and is left out of the loop, to be drawn in gold and enlarged.
    const int last = statsNames.Count() - 1;
    for (int row = 0; row < last; ++row) {
        AddCell(leftColumnProp, row, statsNames[row], textColor);
        co_await Seconds(showStatsInterval);
        // The drop takes 0.8 of the interval and so settles before the next row begins. At 0.5
        // seconds it lasts 0.4, and each row takes a full second.
        Drop(AddCell(rightColumnProp, row, statsScores[row], pointsColor), 0.8f * showStatsInterval,
             Easing::CircularEaseOut);
        co_await Seconds(showStatsInterval);
    }
    AddCell(leftColumnProp, last, statsNames[last], goldColor);
    AddCell(rightColumnProp, last, statsScores[last], goldColor).ScaleTo(Vec2(1.5f), 0.5f, Easing::BounceEaseOut);
    AddCentredText(RankLine(), 1, {0, 0.13f});
    AddBadgeRow();
    co_await Seconds(0.5f);
    Drop(AddCentredText(Localization::GlobalStr(endGame ? "ING_GAME_COMP" : "ING_MISS_COMP"), 1.5f, {0, 0.35f}), 0.5f,
         Easing::BounceEaseOut);
    co_await Seconds(2);
    Drop(AddCentredText(Localization::GlobalStr("ING_TOUCH"), 1, {0, 0.4f}), 0.5f, Easing::CircularEaseOut);
    // The result is recorded before the ad is requested, so it does not depend on the ad's
    // callback.
    RecordResult();
    ShowSpriteLayers(false);
    GameController::Instance()->ShowAd([this] { EndAd(); }, "");
    SaveProfile();
}

Routine EndMission::MissionFailingOld() {
    SpriteText& verdict = AddCentredText(Localization::GlobalStr("ING_M_FAIL"), 1.5f, {});
    verdict.color = failingColor;
    Drop(verdict, 1.5f, Easing::CircularEaseOut);
    // The drop takes 1.5 of these 2 seconds, which leaves the verdict at rest for half a second
    // before the retry question.
    co_await Seconds(2);
    CheckRetry();
}

}  // namespace talvoran
