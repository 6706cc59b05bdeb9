#pragma once

#include <vector>

#include "game/core/Singleton.h"
#include "game/core/Task.h"

namespace talvoran::Corvane::Core {

/// A service that becomes ready some time after it is made. Services chain their start-up by waiting for each other.
class IInitializable {
public:
    virtual ~IInitializable() = default;

    bool IsInitialized() const { return _isInitialized; }
    /// Raised when the service becomes ready. Each subscriber runs once at most.
    Event<> OnInitialized;

    /// Runs the action now if the service is ready, else when it becomes so. The number returned unregisters it.
    int RunOnInitialized(Callback action);
    void UnregisterRunOnInitialized(int registration) { OnInitialized.Unsubscribe(registration); }
    Task<> WaitUntilInitialized(CancellationToken token = {}) const;

protected:
    void SetInitialized(bool initialized = true);
    Task<> SetInitializedAfterDependencyAsync(const IInitializable& dependency, CancellationToken token = {});
    Task<> SetInitializedAfterDependenciesAsync(std::vector<const IInitializable*> dependencies,
                                                CancellationToken token = {});

private:
    void InvokeOnInitialized();

    bool _isInitialized = false;
};

template <class T>
class ASingletonInitializable : public ASingleton<T>, public IInitializable {};

template <class T>
class AMonoSingletonInitializable : public AMonoSingleton<T>, public IInitializable {};

}  // namespace talvoran::Corvane::Core
