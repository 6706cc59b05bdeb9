#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/core/Collections.h"

namespace talvoran::Corvane::Analytics {

/// Counts every event over the life of the installation. A combo is a remote rule over the counts: an event of its own
/// that is due once, when all its thresholds are reached.
class EventComboTracker {
public:
    using Counts = OrderedMap<std::string, double>;
    using Rules = OrderedMap<std::string, Counts>;

    Rules KnownCombos;

    /// Loads the counts from a file of the data folder. With no name they are not kept.
    explicit EventComboTracker(std::string saveFileName);
    EventComboTracker(const EventComboTracker&) = delete;
    /// Writes what is still waiting to be written.
    ~EventComboTracker();

    double GetCount(const std::string& eventName) const { return _eventCount.GetOr(eventName, 0); }
    void IncrementCount(const std::string& eventName);
    /// Rules know it as "LifetimeRevenue".
    void SetLifetimeRevenue(double value);
    /// The first rule that is met and has not been counted itself.
    std::optional<std::string> NextFinishedCombo() const;

    /// Writes in the next frame, once for any number of changes.
    void Save();
    void SaveImmediate();

    /// Throws when the text is not a JSON object of objects of numbers.
    static Rules ParseRules(std::string_view json);

private:
    void Load();

    std::string SaveFilePath;
    Counts _eventCount;
    bool _isSaveScheduled = false;
};

}  // namespace talvoran::Corvane::Analytics
