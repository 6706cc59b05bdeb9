/*
 * Answers the dependency check through the engine's next-frame calls, so the caller's function
 * does not run inside its own request, and the failure switch is read only when it runs.
 */
#include "backends/ServiceHost.h"

#include "backends/Local.h"
#include "engine/Engine.h"
#include "engine/system/PerRun.h"

namespace talvoran::backends {

namespace {

class LocalServiceHost final : public ServiceHost {
    void CheckDependencies(std::function<void(const std::string&)> answer) override {
        Engine::CallNextFrame([answer] { answer(IsSwitchedToFail("host") ? "UnavailableDisabled" : Available); });
    }
};

PerRun<LocalServiceHost> local;

}  // namespace

ServiceHost& ServiceHost::Get() { return *local; }

}  // namespace talvoran::backends
