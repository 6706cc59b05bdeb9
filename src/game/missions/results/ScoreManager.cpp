/*
 * Scored adds a reward to the mission's total and queues it, and the Animating routine drains the
 * queue into one popup with a running sum. While showing is set, Scored starts no second routine.
 * Disable ends the display but leaves the total counting.
 */
#include "game/missions/results/ScoreManager.h"

#include "engine/scene/Type.h"
#include "engine/system/Format.h"
#include "engine/system/Screen.h"
#include "engine/ui/sprites/SpriteLayer.h"
#include "engine/ui/sprites/Sprites.h"
#include "game/missions/objectives/TimeCountDown.h"
#include "game/presentation/hud/UIManager.h"

namespace talvoran {

namespace {

/// The popup and the mission's clock share the middle of the screen, so the clock's figures stand aside while a
/// streak shows.
void HideCountDown(bool hidden) {
    // Without a TimeCountDown instance this does nothing.
    if (const auto countDown = TimeCountDown::Instance()) countDown->SetState(hidden);
}

}  // namespace

void ScoreManager::Describe(Type<ScoreManager>& type) {
    type.Field<&ScoreManager::textColor>()
        .Field<&ScoreManager::comboInterval>()
        .Field<&ScoreManager::textScale>()
        .Field<&ScoreManager::animDuration>()
        .Field<&ScoreManager::appearDuration>()
        .Field<&ScoreManager::positionPerc>()
        .Field<&ScoreManager::targetScale>()
        .Operation("Scored", &ScoreManager::Scored);
}
TALVORAN_COMPONENT(ScoreManager);

void ScoreManager::Started() {
    // With a textScale of 0.5 on a screen 1080 high, the size is 54.
    text = UIManager::Instance()->uiText->AddText(" ", {}, textScale * Screen::Size().y * 0.1f, Anchor::Center, -10);
    text->PlaceRelative(Anchor::Center, positionPerc.Min());
    text->color = textColor;
    text->bold = true;
}

void ScoreManager::Scored(int score) {
    // Added before the check below, so the total does not depend on the popup being enabled.
    totalMissionScored += score;
    if (!IsEnabled()) return;
    waitingToAdd.push(score);
    if (!showing) StartRoutine("Animating", Animating());
}

Routine ScoreManager::Animating() {
    HideCountDown(true);
    showing = true;
    text->text.clear();
    text->hidden = false;
    text->color.a = 0;
    text->FadeTo(1, appearDuration, Easing::CircularEaseIn);
    co_await Seconds(appearDuration);

    int multiplier = 0;
    int totalScored = 0;
    // Rewards of 100 and 50 in one streak show 100, then 150 with "2X"; the first reward carries
    // no multiplier.
    while (!waitingToAdd.empty()) {
        totalScored += waitingToAdd.front();
        waitingToAdd.pop();
        text->text = "+ $" + ToText(totalScored, "N2");
        if (++multiplier > 1) text->text += Format(" {0}X", multiplier);
        // Back to 1 first, so that each pulse starts from the same size and not from where the
        // last one ended.
        text->scale = Vec2(1);
        text->ScaleTo(Vec2(targetScale), animDuration, Easing::ElasticEaseIn);
        co_await Seconds(animDuration);
        // The wait applies only when nothing is queued. A reward that arrives during it is found
        // by the loop's condition and lengthens the streak; otherwise the streak ends.
        if (waitingToAdd.empty()) co_await Seconds(comboInterval);
    }

    text->FadeTo(0, appearDuration, Easing::CircularEaseIn);
    maxMultiplier = std::max(maxMultiplier, multiplier);
    co_await Seconds(appearDuration);
    text->hidden = true;
    showing = false;
    HideCountDown(false);
}

void ScoreManager::Disable() {
    SetEnabled(false);
    // The stopped routine does not reach its own last lines, so hiding the text and undoing
    // HideCountDown must happen here.
    StopRoutine("Animating");
    text->hidden = true;
    if (showing) HideCountDown(false);
}

}  // namespace talvoran
