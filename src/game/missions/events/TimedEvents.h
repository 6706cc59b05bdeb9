#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

/// Raises an event at once and then again and again, until stopped.
class RepeatEventOverTime : public Component {
public:
    Event<> repeatEvent;
    float interval = 0.5f;  ///< seconds
    bool beginOnStart = false;

    void Begin();
    void Stop() { StopRoutine("Repeating"); }

    static void Describe(Type<RepeatEventOverTime>& type);

private:
    void Started() override;
    Routine Repeating();
};

/// Passes a call on, unless the last one was too recent.
class TimedCallEvent : public Component {
public:
    float timeInterval = 1;  ///< seconds
    Event<> onCall;

    void CallIfCan();

    static void Describe(Type<TimedCallEvent>& type);

private:
    void Started() override { nextTime = Time::Now() + timeInterval; }

    float nextTime = 0;
};

}  // namespace talvoran
