#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace talvoran {

struct RunningRoutine;

/// A started routine, to stop or to wait for.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<RunningRoutine> routine;
};

/// What a routine waits for. Every wait takes at least until the next frame, except those for a physics step and
/// for the end of the frame.
struct Wait {
    enum class For { Seconds, RealSeconds, Frames, EndOfFrame, Step, Condition };

    For what = For::Frames;
    double amount = 1;
    std::function<bool()> condition = {};
};

/// Game time, which stands still in a pause.
inline Wait Seconds(float seconds) { return {Wait::For::Seconds, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::For::RealSeconds, seconds}; }
inline Wait Frames(int count) { return {Wait::For::Frames, static_cast<double>(count)}; }
inline Wait NextFrame() { return Frames(1); }
inline Wait EndOfFrame() { return {Wait::For::EndOfFrame}; }
inline Wait NextStep() { return {Wait::For::Step}; }
/// Capture only pointers and references here: g++ 12 destroys a closure written inside `co_await` twice.
inline Wait Until(std::function<bool()> condition) { return {Wait::For::Condition, 0, std::move(condition)}; }

/// Work that spans frames, written top to bottom as a coroutine and begun with `Component::StartRoutine`. It can
/// `co_await` a `Wait`, a `RoutineHandle`, or another `Routine`, which then runs as a part of this one.
///
/// Take parameters by value: a routine outlives the call that made it.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// Hands control to a nested routine, or back to the one that it was nested in.
    struct Transfer {
        std::coroutine_handle<> next;
        promise_type* nested = nullptr;

        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return next; }
        void await_resume() const noexcept {}
    };
    struct Nested : Transfer {
        void await_resume() const;
    };

    struct promise_type {
        RunningRoutine* running = nullptr;
        Handle outer;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        Transfer final_suspend() noexcept;
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(const Wait& wait);
        std::suspend_always await_transform(const RoutineHandle& other);
        Nested await_transform(const Routine& inner);
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

}  // namespace talvoran
