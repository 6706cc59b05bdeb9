/*
 * Runs a countdown as a routine that redraws a ring and a number each frame and raises an event at
 * the end. Stopping or disabling it ends the routine without that event.
 */
#include "game/menus/widgets/RadialTimer.h"

#include "engine/scene/Type.h"
#include "engine/system/Format.h"
#include "engine/ui/canvas/Text.h"

namespace talvoran {

void CircleArcGraphic::Describe(Type<CircleArcGraphic>& type) {
    type.Base<Image>().Property("FillPercent", &CircleArcGraphic::FillPercent, &CircleArcGraphic::SetFillPercent);
}
TALVORAN_COMPONENT(CircleArcGraphic);

void RadialTimer::Describe(Type<RadialTimer>& type) {
    type.Field<&RadialTimer::_timerText>()
        .Field<&RadialTimer::_timerFill>()
        .Field<&RadialTimer::Duration>()
        .Field<&RadialTimer::StartTimerOnEnable>()
        .Field<&RadialTimer::OnTimeout>()
        .Operation("StartTimer", &RadialTimer::StartTimer)
        .Operation("StopTimer", &RadialTimer::StopTimer);
}
TALVORAN_COMPONENT(RadialTimer);

void RadialTimer::Enabled() {
    if (StartTimerOnEnable) StartTimer();
}

void RadialTimer::StartTimer() {
    // Drops a countdown under way, so that two never write to the same ring and text.
    StopTimer();
    countdown = StartRoutine(CountDown());
}

Routine RadialTimer::CountDown() {
    const auto whole = static_cast<float>(Duration);
    // A Duration of 0 or less skips the loop, and with it the division by whole.
    for (float left = whole; left > 0; left -= Time::Delta()) {
        _timerFill->SetFillPercent(left / whole);
        // Rounded up, so 2.3 seconds left reads 3.
        _timerText->text = ToText(CeilToInt(left));
        co_await NextFrame();
    }
    _timerText->text = "0";
    OnTimeout();
}

}  // namespace talvoran
