#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace talvoran::Tutorial {

/// One step of the tutorial. Its object is active exactly while it is the current one.
class TutorialActionEvent : public Component {
public:
    bool waitToFinish = false;
    float waitingTime = 0;  ///< seconds from `Finish` to the end
    Event<> onSetup, onFailed, onEnd;

    void Begin() { onSetup(); }
    void Failed() { onFailed(); }
    void Finish();
    void InstantFinish() { onEnd(); }

    static void Describe(Type<TutorialActionEvent>& type);

private:
    Routine WaitAndFinish();
};

/// Takes the steps in turn. Each step's end is wired to `FinishedEvent`.
class WaitForActionEvents : public Component {
public:
    Event<> onBegin, onNextEvent, onFinished;
    List<Ref<TutorialActionEvent>> events;
    int startIndex = 0;
    bool getEventsFromParent = false;  ///< adds the children of `eventsParentTransform` to the steps
    Ref<Object> eventsParentTransform;
    bool beginOnStart = false;

    void Begin();
    void FinishedEvent();
    void Finished() { onFinished(); }
    void SkipToNext();
    void SkipAll();
    /// "none" after the last step.
    std::string GetCurrentStateName() const;

    static void Describe(Type<WaitForActionEvents>& type);

private:
    void Started() override;
    void EnterStep();

    int index = 0;
};

}  // namespace talvoran::Tutorial
