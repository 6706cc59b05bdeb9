/*
 * Carries a task from its end to those who wait for it. The promise notes in a shared state
 * whether the task failed or was cancelled, then resumes the waiting coroutines, which read that
 * state. The state outlives the coroutine's frame, so a task can still be asked how it ended. The
 * helpers build on this to poll, to wait from a routine and to run a task unattended.
 */
#include "game/core/Task.h"

#include "engine/Engine.h"
#include "engine/system/Log.h"

namespace talvoran::Corvane::Core {

void TaskBase::ThrowIfUnsuccessful() const {
    if (state->failure) std::rethrow_exception(state->failure);
}

// Whoever still waits for a task that is freed unfinished goes with it.
TaskBase::PromiseBase::~PromiseBase() { std::exchange(state->waiters, {}); }

std::suspend_never TaskBase::PromiseBase::final_suspend() noexcept {
    // Set first, since a resumed waiter may ask for it. The list is taken out before the walk, so
    // that no waiter can change it meanwhile.
    state->completed = true;
    for (Continuation& waiter : std::exchange(state->waiters, {})) waiter.Resume();
    return {};
}

void TaskBase::PromiseBase::unhandled_exception() {
    state->failure = std::current_exception();
    try {
        // Rethrown only to learn its type. A cancellation keeps its exception too, so awaiting the
        // task still throws.
        throw;
    } catch (const TaskCancelled&) {
        state->cancelled = true;
    } catch (const std::exception&) {
    }
}

void YieldFrame::await_suspend(std::coroutine_handle<> task) const {
    Engine::CallNextFrame([continuation = std::make_shared<Continuation>(task)] { continuation->Resume(); });
}

namespace TaskExtensions {
namespace {

void ReportError(const TaskBase& task, const std::function<void(const std::exception&)>& onError) {
    try {
        if (task.IsFaulted() && onError) task.ThrowIfUnsuccessful();
    } catch (const std::exception& error) {
        onError(error);
    }
}

Task<> LogFailure(TaskBase task) {
    try {
        co_await task;
    } catch (const std::exception&) {
        ReportError(task, Log::Exception);
    }
}

}  // namespace

Task<> ToTask(std::function<bool()> isDone, CancellationToken token) {
    while (!isDone()) {
        if (token.stop_requested()) throw TaskCancelled();
        co_await YieldFrame();
    }
}

Routine ToRoutine(TaskBase task, std::function<void(const std::exception&)> onError) {
    while (!task.IsCompleted()) co_await NextFrame();
    ReportError(task, onError);
}

// Dropping the returned task ends nothing: while the given task is unfinished, the logging
// coroutine lives on among its waiters.
void Forget(TaskBase task) { (void)LogFailure(std::move(task)); }

}  // namespace TaskExtensions
}  // namespace talvoran::Corvane::Core
