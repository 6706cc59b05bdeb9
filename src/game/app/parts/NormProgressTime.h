#pragma once

#include "engine/scene/Component.h"
#include "game/core/Events.h"

namespace talvoran {

/// Turns the time since `Begin` into a value that runs from 0 to 1, or back, and raises events on the way. The value
/// is not clamped: the last one lies a little past the end.
class ProgressClock : public Component {
public:
    float time = 0;  ///< seconds that a run takes
    float greaterThanEventTime = 0;
    float lesserThanEventTime = 0;
    bool useUnscaledTime = false;
    FloatEvent onChanged;
    Event<> onReachedOne;
    Event<> onReachedZero;
    Event<> onGreaterThan;  ///< once in a forward run, past `greaterThanEventTime`
    Event<> onLesserThan;   ///< once in an inverted run, below `lesserThanEventTime`

    /// Empties the events.
    void SetupEvents();
    /// Starts or restarts a run; the first value comes with the next tick.
    void Begin(bool invertedRun = false);
    void Finished();

    static void Describe(Type<ProgressClock>& type);

protected:
    void Tick();

private:
    void Created() override;

    float invTime = 0;
    float currTime = 0;
    bool inverted = false;
    bool begun = false;
    bool sentLesserThan = false;
    bool sentGreaterThan = false;
};

/// Ticks in every frame.
class NormProgressTime : public ProgressClock {
    void Frame() override { Tick(); }
};

/// Ticks in every physics step.
class NormProgressFixedTime : public ProgressClock {
    void Step() override { Tick(); }
};

}  // namespace talvoran
