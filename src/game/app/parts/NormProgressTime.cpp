/*
 * Adds up frame or physics time and reports it as a fraction of the run. Begin sets the run up and
 * enables the component, Tick then advances it and raises the events, and Finished disables it
 * again. Being enabled is thus what marks a run in progress.
 */
#include "game/app/parts/NormProgressTime.h"

#include "engine/scene/Type.h"

namespace talvoran {

void ProgressClock::Describe(Type<ProgressClock>& type) {
    type.Order(-50)
        .Field<&ProgressClock::time>()
        .Field<&ProgressClock::greaterThanEventTime>()
        .Field<&ProgressClock::lesserThanEventTime>()
        .Field<&ProgressClock::useUnscaledTime>()
        .Field<&ProgressClock::onChanged>()
        .Field<&ProgressClock::onReachedOne>()
        .Field<&ProgressClock::onReachedZero>()
        .Field<&ProgressClock::onGreaterThan>()
        .Field<&ProgressClock::onLesserThan>()
        .Operation("Begin", &ProgressClock::Begin)
        .Operation("Finished", &ProgressClock::Finished);
}
TALVORAN_COMPONENT(NormProgressTime);
TALVORAN_COMPONENT(NormProgressFixedTime);

// A run may be begun before the clock's object is first active.
void ProgressClock::Created() { SetEnabled(begun); }

void ProgressClock::SetupEvents() {
    onChanged = {};
    onReachedOne = onReachedZero = onGreaterThan = onLesserThan = {};
}

void ProgressClock::Begin(bool invertedRun) {
    currTime = 0;
    // The inverse is fixed for the run, so a change to `time` takes effect at the next Begin. A
    // zero or negative duration gives 0, which Tick treats as a run without length.
    invTime = time > 0 ? 1 / time : 0;
    inverted = invertedRun;
    begun = true;
    SetEnabled(true);
}

void ProgressClock::Tick() {
    currTime += useUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
    // A run that takes no time is over as soon as any time passes.
    const float normTime = invTime > 0 ? currTime * invTime : currTime > 0 ? 1 : 0;
    // With a duration of 2 s and 2.1 s elapsed, the fraction is 1.05 forward and -0.05 inverted.
    const float eventTime = inverted ? 1 - normTime : normTime;
    // The exchange comes last in the condition, so the flag is set only once the threshold is
    // really passed, and later ticks of the run stay silent.
    if (inverted && eventTime < lesserThanEventTime && !std::exchange(sentLesserThan, true)) onLesserThan();
    if (!inverted && eventTime > greaterThanEventTime && !std::exchange(sentGreaterThan, true)) onGreaterThan();
    // The end event goes out before the last value, so a listener to both gets the unclamped value
    // last.
    if (normTime >= 1) Finished();
    onChanged(eventTime);
}

// Clears the threshold flags for the next run. Called from outside, it ends the run early with the
// end event but without a last onChanged.
void ProgressClock::Finished() {
    sentLesserThan = sentGreaterThan = false;
    SetEnabled(false);
    (inverted ? onReachedZero : onReachedOne)();
}

}  // namespace talvoran
