#include "game/missions/events/TimedEvents.h"

#include "engine/scene/Type.h"

namespace talvoran {

void RepeatEventOverTime::Describe(Type<RepeatEventOverTime>& type) {
    type.Field("repeatEvent", &RepeatEventOverTime::repeatEvent)
        .Field("interval", &RepeatEventOverTime::interval)
        .Field("beginOnStart", &RepeatEventOverTime::beginOnStart)
        .Operation("Begin", &RepeatEventOverTime::Begin)
        .Operation("Stop", &RepeatEventOverTime::Stop);
}
TALVORAN_COMPONENT(RepeatEventOverTime);

void RepeatEventOverTime::Started() {
    if (beginOnStart) Begin();
}

void RepeatEventOverTime::Begin() {
    if (!IsRoutineRunning("Repeating")) StartRoutine("Repeating", Repeating());
}

Routine RepeatEventOverTime::Repeating() {
    while (true) {
        repeatEvent();
        co_await Seconds(interval);
    }
}

void TimedCallEvent::Describe(Type<TimedCallEvent>& type) {
    type.Field("timeInterval", &TimedCallEvent::timeInterval)
        .Field("onCall", &TimedCallEvent::onCall)
        .Operation("CallIfCan", &TimedCallEvent::CallIfCan);
}
TALVORAN_COMPONENT(TimedCallEvent);

void TimedCallEvent::CallIfCan() {
    if (Time::Now() < nextTime) return;
    nextTime = Time::Now() + timeInterval;
    onCall();
}

}  // namespace talvoran
