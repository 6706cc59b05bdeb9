/*
 * Counts a mission's time limit down on screen and calls the mission's `TimeOut` at the end.
 * `Reset` starts the count afresh, `Disable` ends it without a time-out, and both rely on the
 * routine's name. The text is made on the first run and reused by later ones.
 */
#include "game/missions/objectives/TimeCountDown.h"

#include "engine/scene/Type.h"
#include "engine/system/Format.h"
#include "engine/system/Screen.h"
#include "engine/ui/sprites/SpriteLayer.h"
#include "engine/ui/sprites/Sprites.h"
#include "game/missions/Mission.h"
#include "game/presentation/hud/UIManager.h"

namespace talvoran {

void TimeCountDown::Describe(Type<TimeCountDown>& type) {
    // The display has room for three digits of minutes; seconds beyond a minute belong in the minutes.
    type.Field<&TimeCountDown::minutes>()
        .Range(0, 999)
        .Field<&TimeCountDown::seconds>()
        .Range(0, 59)
        .Field<&TimeCountDown::mission>()
        .Operation("Reset", &TimeCountDown::Reset)
        .Operation("Disable", &TimeCountDown::Disable)
        .Operation("SetState", &TimeCountDown::SetState);
}
TALVORAN_COMPONENT(TimeCountDown);

void TimeCountDown::Reset() {
    // Without this stop, an earlier count could run on beside the new one and time the mission out
    // early.
    StopRoutine("CountDown");
    StartRoutine("CountDown", CountDown());
}

void TimeCountDown::Disable() {
    StopRoutine("CountDown");
    SetState(true);
}

void TimeCountDown::SetState(bool idHidde) {
    // There is no text until the routine has first made it.
    if (text) text->hidden = idHidde;
}

Routine TimeCountDown::CountDown() {
    constexpr Color White, Red{1, 0, 0, 1};
    const int limit = 60 * minutes + seconds;
    co_await Seconds(0.1f);
    if (!text) {
        text = UIManager::Instance()->uiText->AddText("0:00", {}, Screen::Size().y * 0.0012f, Anchor::Center, -1);
        text->PlaceRelative(Anchor::Center, {0, -0.1f});
    }
    // Zero is shown for a full second as well, so a limit of 90 displays 91 values before the
    // time-out.
    for (int left = limit; left >= 0; --left) {
        text->text = Format("{0:D2}:{1:D2}", left / 60, left % 60);
        // Even seconds below a minute are red: 59 is white, 58 red. The opening value stays white
        // even if the limit is under a minute.
        text->color = left < limit && left < 60 && left % 2 == 0 ? Red : White;
        co_await Seconds(1);
    }
    mission->TimeOut();
}

}  // namespace talvoran
