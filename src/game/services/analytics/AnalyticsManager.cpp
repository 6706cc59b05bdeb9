/*
 * Sends each event to the loggers, then counts it and logs the combos that the new count
 * completes. After the first scene two independent tasks start: one waits for the combo rules, the
 * other for the device lists. Until rules are set, events are counted but complete nothing; those
 * counts still tell once the rules arrive. The same counts keep the device events from being
 * reported again.
 */
#include "game/services/analytics/AnalyticsManager.h"

#include "engine/scene/Phase.h"
#include "game/core/ApplicationUtils.h"
#include "game/services/DeviceListsManager.h"
#include "game/services/remote/RemoteConfigClient.h"

namespace talvoran::Corvane::Analytics {

namespace {

using Core::ApplicationUtils::QuitCancellationToken;

void InitializeWithOtherManagers() {
    Core::TaskExtensions::Forget(AnalyticsManager::Instance().InitializeWithRemoteConfigAsync());
    Core::TaskExtensions::Forget(AnalyticsManager::Instance().InitializeWithDeviceListsManagerAsync());
}
const PhaseHook initializing(Phase::AfterFirstScene, InitializeWithOtherManagers);

}  // namespace

AnalyticsManager::AnalyticsManager() {
    Loggers.RegisterLogger(std::make_unique<FirebaseAnalyticsLogger>());
    Loggers.RegisterLogger(std::make_unique<SingularAnalyticsLogger>());
}

void AnalyticsManager::LogEvent(const std::string& name, const Parameters& parameters) {
    Loggers.LogEvent(name, parameters);
    TrackEventCombo(name);
}

void AnalyticsManager::LogAdImpression(const AdImpressionData& data) {
    Loggers.LogAdImpression(data);
    // Stored before the combos are tested, so that a rule on the lifetime revenue sees the total
    // that came with this impression.
    if (data.LifetimeRevenue)
        _comboTracker.SetPropertyValue(EventComboTracker::TrackedProperty::LifetimeRevenue, *data.LifetimeRevenue);
    TrackEventCombo("ad_impression");
}

// A combo is logged and counted like any event, so it fires once and may complete another.
void AnalyticsManager::TrackEventCombo(const std::string& name) {
    // The count must rise before the test. With a threshold of 10, the tenth event completes the
    // combo; logging it comes back here and makes its own count 1, which bars it at the eleventh
    // and ends the recursion.
    _comboTracker.IncrementCount(name);
    _comboTracker.GetFinishedCombos([this](const std::string& combo) { LogEvent(combo); });
}

Core::Task<> AnalyticsManager::InitializeWithRemoteConfigAsync() {
    const auto& remote = RemoteConfig::RemoteConfigManager::Instance();
    co_await remote.WaitUntilInitialized(QuitCancellationToken());
    SetComboRules(remote.GetObject("AnalyticsEventComboRules", EventComboTracker::ParseRules, {}));
}

Core::Task<> AnalyticsManager::InitializeWithDeviceListsManagerAsync() {
    auto& lists = DeviceLists::DeviceListsManager::Instance();
    co_await lists.WaitUntilInitialized(QuitCancellationToken());
    // A failed download leaves this block before the pending event is logged, so it stays
    // uncounted and the next run asks again.
    try {
        bool markedHigh = GetEventCount("model_high_target") > 0;
        if (!markedHigh) {
            const Core::Task<bool> onHighList = lists.IsDeviceInRemoteListAsync("high_target", QuitCancellationToken());
            markedHigh = co_await onHighList;
            if (markedHigh) LogEvent("model_high_target");
        }
        if (GetEventCount("model_high_medium_target") > 0) co_return;
        // A device on the high list belongs to the wider group as well, so the medium list is
        // asked only for the others.
        if (!markedHigh) {
            const Core::Task<bool> onMediumList =
                lists.IsDeviceInRemoteListAsync("medium_target", QuitCancellationToken());
            const bool listed = co_await onMediumList;
            if (!listed) co_return;
        }
        LogEvent("model_high_medium_target");
    } catch (const DeviceLists::DeviceListsDownloadException& error) {
        // Without any answer the player is merely offline.
        if (error.ResponseCode > 0) Log::Exception(error);
    }
}

}  // namespace talvoran::Corvane::Analytics
