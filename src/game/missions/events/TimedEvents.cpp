/*
 * Raises events by the clock: one component repeats its event from a routine, the other limits how
 * often calls get through.
 */
#include "game/missions/events/TimedEvents.h"

#include "engine/scene/Type.h"

namespace talvoran {

void RepeatEventOverTime::Describe(Type<RepeatEventOverTime>& type) {
    type.Field<&RepeatEventOverTime::repeatEvent>()
        .Field<&RepeatEventOverTime::interval>()
        .Field<&RepeatEventOverTime::beginOnStart>()
        .Operation("Begin", &RepeatEventOverTime::Begin)
        .Operation("Stop", &RepeatEventOverTime::Stop);
}
TALVORAN_COMPONENT(RepeatEventOverTime);

void RepeatEventOverTime::Started() {
    if (beginOnStart) Begin();
}

void RepeatEventOverTime::Begin() {
    // A second call while it runs changes nothing, so the rhythm is kept and no second loop
    // starts.
    if (!IsRoutineRunning("Repeating")) StartRoutine("Repeating", Repeating());
}

Routine RepeatEventOverTime::Repeating() {
    while (true) {
        repeatEvent();
        co_await Seconds(interval);
    }
}

void TimedCallEvent::Describe(Type<TimedCallEvent>& type) {
    type.Field<&TimedCallEvent::timeInterval>().Field<&TimedCallEvent::onCall>().Operation("CallIfCan",
                                                                                           &TimedCallEvent::CallIfCan);
}
TALVORAN_COMPONENT(TimedCallEvent);

void TimedCallEvent::CallIfCan() {
    // Early calls are dropped, not saved up. With an interval of 1, after a call passes at 5.0,
    // one at 5.6 is lost and one at 6.0 passes. The first interval after the start is closed too.
    if (Time::Now() < nextTime) return;
    // Set before the event, so that a handler calling back in is held to the interval as well.
    nextTime = Time::Now() + timeInterval;
    onCall();
}

}  // namespace talvoran
