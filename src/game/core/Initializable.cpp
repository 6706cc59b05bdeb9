/*
 * Pairs a readiness flag with an event for those who came too early. Late actions run at once,
 * while waiting tasks watch the flag itself.
 */
#include "game/core/Initializable.h"

namespace talvoran::Corvane::Core {

int IInitializable::RunOnInitialized(Callback action) {
    if (!action) return 0;
    if (!_isInitialized) return OnInitialized.Subscribe(std::move(action));
    action();
    return 0;
}

// The task reads the flag through `this`, so the service must outlive the wait.
Task<> IInitializable::WaitUntilInitialized(CancellationToken token) const {
    return TaskExtensions::ToTask([this] { return _isInitialized; }, std::move(token));
}

void IInitializable::SetInitialized(bool initialized) {
    // Set before the event runs, so that an action calling `RunOnInitialized` runs its own action
    // at once.
    _isInitialized = initialized;
    if (initialized) InvokeOnInitialized();
}

void IInitializable::InvokeOnInitialized() {
    // Working on a copy lets the list be emptied first, so a repeated `SetInitialized` does not
    // run the same subscribers again.
    const Event<> waiting = OnInitialized;
    OnInitialized.UnsubscribeAll();
    waiting();
}

Task<> IInitializable::SetInitializedAfterDependencyAsync(const IInitializable& dependency, CancellationToken token) {
    return SetInitializedAfterDependenciesAsync({&dependency}, std::move(token));
}

Task<> IInitializable::SetInitializedAfterDependenciesAsync(std::vector<const IInitializable*> dependencies,
                                                            CancellationToken token) {
    std::vector<Task<>> waits;
    waits.reserve(dependencies.size());
    for (const IInitializable* dependency : dependencies) waits.push_back(dependency->WaitUntilInitialized(token));
    for (const Task<>& wait : waits) co_await wait;
    SetInitialized();
}

}  // namespace talvoran::Corvane::Core
