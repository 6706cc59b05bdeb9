#pragma once

#include "game/core/Singleton.h"
#include "game/core/Task.h"
#include "game/services/analytics/AnalyticsLoggers.h"
#include "game/services/analytics/EventComboTracker.h"

namespace talvoran::Corvane::Analytics {

/// The one way in for analytics: sends each event to both services, counts it, and logs the combos that it completes.
class AnalyticsManager : public Core::ASingleton<AnalyticsManager>, public IAnalyticsLogger {
public:
    /// The data folder's file of the counts.
    static constexpr const char* CountsFile = "Corvane.Analytics.eventCount.data";

    AggregatedAnalyticsLogger Loggers;

    AnalyticsManager();

    void LogEvent(const std::string& name, const Parameters& parameters = {}) override;
    void LogAdImpression(const AdImpressionData& data) override;
    void SetComboRules(EventComboTracker::Rules rules) { _comboTracker.KnownCombos = std::move(rules); }
    int GetEventCount(const std::string& name) const { return ToInt(_comboTracker.GetCount(name)); }

    /// Takes up the combo rules when remote configuration is ready.
    Core::Task<> InitializeWithRemoteConfigAsync();
    /// Reports, once for the installation, whether this machine is on the lists of target devices.
    Core::Task<> InitializeWithDeviceListsManagerAsync();

private:
    void TrackEventCombo(const std::string& name);

    EventComboTracker _comboTracker{CountsFile};
};

}  // namespace talvoran::Corvane::Analytics
