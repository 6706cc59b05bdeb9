#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/scene/Routine.h"

namespace talvoran::Corvane::Core {

using CancellationToken = std::stop_token;
using CancellationSource = std::stop_source;

/// Ends a task as cancelled rather than failed.
class TaskCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "the task was cancelled"; }
};

/// A suspended task. If it is dropped before it is resumed, as happens at quit, the task is freed unfinished.
class Continuation {
public:
    explicit Continuation(std::coroutine_handle<> task) : task(task) {}
    Continuation(Continuation&& other) noexcept : task(std::exchange(other.task, {})) {}
    ~Continuation() {
        if (task) task.destroy();
    }
    void Resume() { std::exchange(task, {}).resume(); }

private:
    std::coroutine_handle<> task;
};

/// How a task has ended, whatever its result.
class TaskBase {
public:
    bool IsCompleted() const { return state->completed; }
    bool IsCanceled() const { return state->cancelled; }
    bool IsFaulted() const { return state->failure && !state->cancelled; }
    /// Throws what ended the task, unless it succeeded.
    void ThrowIfUnsuccessful() const;

    bool await_ready() const { return IsCompleted(); }
    void await_suspend(std::coroutine_handle<> waiter) const { state->waiters.emplace_back(waiter); }
    void await_resume() const { ThrowIfUnsuccessful(); }

protected:
    struct State {
        bool completed = false;
        bool cancelled = false;
        std::exception_ptr failure;
        std::vector<Continuation> waiters;
    };
    struct PromiseBase {
        std::shared_ptr<State> state = std::make_shared<State>();

        ~PromiseBase();
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept;
        void unhandled_exception();
    };

    explicit TaskBase(std::shared_ptr<State> state) : state(std::move(state)) {}

private:
    std::shared_ptr<State> state;
};

/// Work that spans frames on the main thread and, unlike a routine, belongs to no component. It starts inside the
/// call that makes it, and can `co_await` other tasks and `YieldFrame()`. Take parameters by value.
template <class T = void>
class [[nodiscard]] Task : public TaskBase {
public:
    struct promise_type : PromiseBase {
        std::shared_ptr<std::optional<T>> result = std::make_shared<std::optional<T>>();

        Task get_return_object() { return Task(this->state, result); }
        void return_value(T value) { *result = std::move(value); }
    };

    /// Only for a completed task.
    const T& Result() const {
        ThrowIfUnsuccessful();
        return result->value();
    }
    T await_resume() const { return Result(); }

private:
    Task(std::shared_ptr<State> state, std::shared_ptr<std::optional<T>> result)
        : TaskBase(std::move(state)), result(std::move(result)) {}

    std::shared_ptr<std::optional<T>> result;
};

template <>
class [[nodiscard]] Task<void> : public TaskBase {
public:
    struct promise_type : PromiseBase {
        Task get_return_object() { return Task(state); }
        void return_void() {}
    };

private:
    using TaskBase::TaskBase;
};

/// Lets a task go on in the next frame.
struct YieldFrame : std::suspend_always {
    void await_suspend(std::coroutine_handle<> task) const;
};

namespace TaskExtensions {

/// Asks once now and then once a frame, until the operation is done or the token cancelled. When awaiting this, name
/// a closure that owns anything before the `co_await`: g++ 12 destroys one written inside it twice.
Task<> ToTask(std::function<bool()> isDone, CancellationToken token = {});
/// Waits for the task. An error goes to the handler, if there is one; a cancellation never does.
Routine ToRoutine(TaskBase task, std::function<void(const std::exception&)> onError = {});
/// Lets the task run on its own, and logs it if it fails.
void Forget(TaskBase task);

}  // namespace TaskExtensions
}  // namespace talvoran::Corvane::Core
