#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace talvoran {

struct RunningRoutine {
    Ref<Component> owner;
    std::string name;
    std::optional<Routine> body;
    Routine::Handle innermost;  ///< the nested routine that waits, or the body itself
    Wait wait;
    double wakeAt = 0;  ///< on the clock that the wait counts in
    int waitingSinceFrame = 0;
    bool over = false;  ///< finished or stopped; only the scheduler frees it, and never while it runs
};

/// Runs the components' routines and delayed calls.
class Scheduler {
public:
    enum class Moment { Step, Frame, EndOfFrame };

    RoutineHandle Start(Component& owner, std::string_view name, Routine routine);
    /// Without a name, all of the owner's routines.
    static void Stop(Component& owner, std::optional<std::string_view> name);
    static bool IsRunning(const Component& owner, std::string_view name);
    void Resume(Moment moment);

    /// A period of 0 calls once.
    void Call(Component& owner, std::string_view name, float delay, float period, Callback call);
    void Cancel(const Component& owner, std::optional<std::string_view> name);
    bool IsPending(const Component& owner, std::string_view name) const;
    void RunDueCalls();

    /// Frees what is over. No routine may be running.
    void Sweep();
    int RoutineCount() const { return static_cast<int>(routines.size()); }

private:
    struct DelayedCall {
        Ref<Component> owner;
        std::string name;
        double dueAt;
        float period;
        Callback call;
    };

    static void Advance(RunningRoutine& routine);

    std::vector<std::shared_ptr<RunningRoutine>> routines;
    std::vector<DelayedCall> calls;
};

}  // namespace talvoran
