#include "game/missions/results/ScoreManager.h"

#include "engine/scene/Type.h"
#include "engine/system/Format.h"
#include "engine/system/Screen.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/sprites/SpriteLayer.h"
#include "engine/ui/sprites/Sprites.h"
#include "game/missions/objectives/TimeCountDown.h"
#include "game/presentation/hud/UIManager.h"

namespace talvoran {

namespace {

/// Whether the popup stands on the countdown's figures. Its words are yet to come, so its line counts across the
/// clock's width.
bool CoversCountDown(const SpriteText& popup) {
    const auto countDown = TimeCountDown::Instance();
    const Ref<SpriteText> clock = countDown ? countDown->Text() : nullptr;
    if (!clock) return false;
    const Rect figures = clock->ScreenRect();
    const float line = popup.textScale * SpriteText::BaseFontSize;
    const Rect both = Intersection(figures, {figures.x, popup.position.y - line / 2, figures.width, line});
    return both.width > 0 && both.height > 0;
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
    text = UIManager::Instance()->uiText->AddText(" ", {}, textScale * Screen::Size().y * 0.1f, Anchor::Center, -10);
    text->PlaceRelative(Anchor::Center, positionPerc.Min());
    text->color = textColor;
    text->bold = true;
}

void ScoreManager::Scored(int score) {
    totalMissionScored += score;
    if (!IsEnabled()) return;
    waitingToAdd.push(score);
    if (!showing) StartRoutine("Animating", Animating());
}

Routine ScoreManager::Animating() {
    hidCountDown = CoversCountDown(*text);  // then the popup takes the countdown's place
    if (hidCountDown) TimeCountDown::Instance()->SetState(true);
    showing = true;
    text->text.clear();
    text->hidden = false;
    text->color.a = 0;
    text->FadeTo(1, appearDuration, Easing::CircularEaseIn);
    co_await Seconds(appearDuration);

    int multiplier = 0;
    int totalScored = 0;
    while (!waitingToAdd.empty()) {
        totalScored += waitingToAdd.front();
        waitingToAdd.pop();
        text->text = "+ $" + ToText(totalScored, "N2");
        if (++multiplier > 1) text->text += Format(" {0}X", multiplier);
        text->scale = Vec2(1);
        text->ScaleTo(Vec2(targetScale), animDuration, Easing::ElasticEaseIn);
        co_await Seconds(animDuration);
        if (waitingToAdd.empty()) co_await Seconds(comboInterval);
    }

    text->FadeTo(0, appearDuration, Easing::CircularEaseIn);
    maxMultiplier = std::max(maxMultiplier, multiplier);
    co_await Seconds(appearDuration);
    text->hidden = true;
    showing = false;
    ShowCountDown();
}

void ScoreManager::ShowCountDown() {
    if (hidCountDown && TimeCountDown::Instance()) TimeCountDown::Instance()->SetState(false);
    hidCountDown = false;
}

void ScoreManager::Disable() {
    SetEnabled(false);
    StopRoutine("Animating");
    text->hidden = true;
    if (showing) ShowCountDown();
}

}  // namespace talvoran
