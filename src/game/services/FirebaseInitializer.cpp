/*
 * Starts the crash reporter's breadcrumbs and cloud messaging once the service host reports that
 * its dependencies are available. `RuntimeInitialize` queues both on `FirebaseInitializer` and
 * then begins the check. If the check fails, an error is logged and `SetInitialized` is not
 * called.
 */
#include "game/services/FirebaseInitializer.h"

#include <stdexcept>

#include "backends/CrashReporter.h"
#include "backends/ServiceHost.h"
#include "engine/scene/Phase.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Device.h"
#include "engine/system/Preferences.h"

namespace talvoran::Corvane::Firebase {

namespace {

using backends::CrashReporter;
using backends::ServiceHost;

/// Leaves breadcrumbs for crash reports, and sends one marker report for each version of the game.
class CrashlyticsInitializer : public Core::AMonoSingleton<CrashlyticsInitializer> {
    struct CrashlyticsInitializedMessage : std::runtime_error {
        using runtime_error::runtime_error;
    };

    void Created() override {
        // Subscribed before the version test below, which may return early, so that scene changes
        // leave breadcrumbs in every run.
        Scenes::OnActiveChanged().Subscribe([](const std::string&, const std::string& next) {
            CrashReporter::Get().AddBreadcrumb("Scene changed: " + next);
        });
        constexpr const char* VersionKey = "CrashlyticsInitializer.LastAppVersion";
        // With 1.2 stored and 1.3 running, the marker is reported and 1.3 is stored; later runs of
        // 1.3 stop here.
        if (Preferences::GetString(VersionKey) == Device::AppVersion()) return;
        CrashReporter::Get().ReportNonFatal(CrashlyticsInitializedMessage("Crashlytics initialized"));
        Preferences::SetString(VersionKey, Device::AppVersion());
        Preferences::Save();
    }

    void LowMemory() override { CrashReporter::Get().AddBreadcrumb("Warning: Low memory!"); }
};

/// Subscribing is what registers the machine; the game has no use for the messages themselves.
void InitializeCloudMessaging() {
    ServiceHost::Get().onPushToken.Subscribe([](const std::string&) {});
    ServiceHost::Get().onPushMessage.Subscribe([](const std::string&) {});
}

void RuntimeInitialize() {
    FirebaseInitializer& bootstrap = FirebaseInitializer::Instance();
    // Asking for the instance is enough, since creating it runs `Created`; the returned reference
    // is not needed.
    bootstrap.RunOnInitialized([] { CrashlyticsInitializer::Instance(); });
    bootstrap.RunOnInitialized(InitializeCloudMessaging);
    bootstrap.InitializeAsync();
}
// Nothing refers to this object: constructing it during static initialisation is what hooks
// `RuntimeInitialize` to the phase.
const PhaseHook initializing(Phase::AfterFirstScene, RuntimeInitialize);

}  // namespace

void FirebaseInitializer::InitializeAsync() {
    ServiceHost::Get().CheckDependencies([this](const std::string& status) {
        if (status == ServiceHost::Available)
            SetInitialized();
        else
            Log::Error("Failed to initialize Firebase. DependencyStatus = {}", status);
    });
}

}  // namespace talvoran::Corvane::Firebase
