#pragma once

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
    /// Values that rules may test beside the counts, stored under their names.
    enum class TrackedProperty { LifetimeRevenue };

    Rules KnownCombos;

    /// Loads the counts from a file of the data folder. With no name they are not kept.
    explicit EventComboTracker(std::string saveFileName);
    EventComboTracker(const EventComboTracker&) = delete;
    /// Writes what is still waiting to be written.
    ~EventComboTracker();

    double GetCount(const std::string& eventName) const { return _eventCount.GetOr(eventName, 0); }
    void IncrementCount(const std::string& eventName);
    void SetPropertyValue(TrackedProperty property, double value);
    /// The names of the rules that are met and have not been counted themselves, in the rules' order. Each is tested
    /// only when the caller comes to it, so that a combo which the caller counts on the way may complete later ones,
    /// and one that the caller counted meanwhile is passed over.
    template <class Each>
    void GetFinishedCombos(Each&& each) const {
        for (const auto& rule : KnownCombos)
            if (IsFinished(rule)) each(rule.first);
    }

    /// Writes in the next frame, once for any number of changes.
    void Save();
    void SaveImmediate();

    /// Throws when the text is not a JSON object of objects of numbers.
    static Rules ParseRules(std::string_view json);

private:
    bool IsFinished(const std::pair<std::string, Counts>& rule) const;
    void Load();

    std::string SaveFilePath;
    Counts _eventCount;
    bool _isSaveScheduled = false;
};

}  // namespace talvoran::Corvane::Analytics
