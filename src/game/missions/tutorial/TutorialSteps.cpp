/*
 * Plays a tutorial as a row of steps, with only the current one active. A step announces its end
 * through `onEnd`, at once or after a wait, and `FinishedEvent` on the sequence switches it off
 * and enters the next. An index past the last step marks the sequence as over.
 */
#include "game/missions/tutorial/TutorialSteps.h"

#include "engine/scene/Type.h"
#include "game/services/events/GameEventsManager.h"

namespace talvoran::Tutorial {

void TutorialActionEvent::Describe(Type<TutorialActionEvent>& type) {
    using Self = TutorialActionEvent;
    type.Field<&Self::waitToFinish>()
        .Field<&Self::waitingTime>()
        .Field<&Self::onSetup>()
        .Field<&Self::onFailed>()
        .Field<&Self::onEnd>()
        .Operation("Begin", &Self::Begin)
        .Operation("Failed", &Self::Failed)
        .Operation("Finish", &Self::Finish)
        .Operation("InstantFinish", &Self::InstantFinish);
}
TALVORAN_COMPONENT(TutorialActionEvent);

void TutorialActionEvent::Finish() {
    if (waitToFinish)
        StartRoutine("WaitAndFinish", WaitAndFinish());
    else
        onEnd();
}

Routine TutorialActionEvent::WaitAndFinish() {
    // `onEnd` is held back for this time, and the step stays the current one meanwhile.
    co_await Seconds(waitingTime);
    onEnd();
}

void WaitForActionEvents::Describe(Type<WaitForActionEvents>& type) {
    using Self = WaitForActionEvents;
    type.Field<&Self::onBegin>()
        .Field<&Self::onNextEvent>()
        .Field<&Self::onFinished>()
        .Field<&Self::events>()
        .Field<&Self::startIndex>()
        .Field<&Self::getEventsFromParent>()
        .Field<&Self::eventsParentTransform>()
        .Field<&Self::beginOnStart>()
        .Operation("Begin", &Self::Begin)
        .Operation("FinishedEvent", &Self::FinishedEvent)
        .Operation("Finished", &Self::Finished)
        .Operation("SkipToNext", &Self::SkipToNext)
        .Operation("SkipAll", &Self::SkipAll);
}
TALVORAN_COMPONENT(WaitForActionEvents);

void WaitForActionEvents::Started() {
    if (beginOnStart) Begin();
}

void WaitForActionEvents::Begin() {
    // Adds the parent's child steps after those listed by hand. A step already in the list is
    // passed over, so beginning again does not double it.
    if (getEventsFromParent && eventsParentTransform)
        for (const Ref<Object>& child : eventsParentTransform->Children())
            if (const auto step = child->Get<TutorialActionEvent>(); step && !events.Contains(step))
                events.push_back(step);
    if (events.empty()) return Log::Error("No events defined.");
    // Steps may be active in the scene; all go off so that just the chosen one is switched on.
    for (const Ref<TutorialActionEvent>& step : events) step->Owner().SetActive(false);
    // With 5 steps, a `startIndex` of 7 falls back to 0.
    index = events.HasIndex(startIndex) ? startIndex : 0;
    // The first step begins before `onBegin` is raised.
    EnterStep();
    onBegin();
}

void WaitForActionEvents::EnterStep() {
    events[index]->Owner().SetActive(true);
    events[index]->Begin();
}

void WaitForActionEvents::FinishedEvent() {
    // A late report, after the last step, is ignored.
    if (!events.HasIndex(index)) return;
    // The index moves on before the events, so listeners to `onNextEvent` already get the coming
    // step from `GetCurrentStateName`. In a row of 3, ending the step at index 2 makes it 3, and
    // the sequence finishes without that event.
    events[index++]->Owner().SetActive(false);
    if (index == events.Count()) return Finished();
    onNextEvent();
    EnterStep();
}

void WaitForActionEvents::SkipToNext() {
    if (!events.HasIndex(index)) return;
    // The name is taken first, because ending the step can move the index.
    GameEventsManager::Instance().SkippedTutorialState(GetCurrentStateName());
    events[index]->InstantFinish();
}

void WaitForActionEvents::SkipAll() {
    if (events.HasIndex(index)) events[index]->InstantFinish();
    // Ending the last step has finished the sequence already.
    if (index < events.Count()) Finished();
}

std::string WaitForActionEvents::GetCurrentStateName() const {
    return events.HasIndex(index) ? events[index]->Owner().name : "none";
}

}  // namespace talvoran::Tutorial
