/*
 * Keeps a number for each event name in memory, read from a JSON file at construction and written
 * back in the frame after a change. A rule's thresholds have the same shape as the counts, so one
 * reader serves both. A combo's own count marks it as done, so it stays due until the caller
 * counts it.
 */
#include "game/services/analytics/EventComboTracker.h"

#include <algorithm>

#include "backends/Local.h"
#include "engine/Engine.h"

namespace talvoran::Corvane::Analytics {

namespace {

using backends::Json;

EventComboTracker::Counts ReadCounts(const Json& json) {
    EventComboTracker::Counts counts;
    for (const auto& [name, count] : json.get_ref<const Json::object_t&>()) counts[name] = count.get<double>();
    return counts;
}

}  // namespace

EventComboTracker::EventComboTracker(std::string saveFileName) : SaveFilePath(std::move(saveFileName)) { Load(); }

EventComboTracker::~EventComboTracker() {
    if (_isSaveScheduled) SaveImmediate();
}

EventComboTracker::Rules EventComboTracker::ParseRules(std::string_view json) {
    const Json parsed = backends::ParseJson(json);
    Rules rules;
    for (const auto& [name, thresholds] : parsed.get_ref<const Json::object_t&>()) rules[name] = ReadCounts(thresholds);
    return rules;
}

void EventComboTracker::Load() {
    if (!SaveFilePath.empty())
        backends::ReadJsonFile(SaveFilePath, [this](const Json& json) { _eventCount = ReadCounts(json); });
}

void EventComboTracker::IncrementCount(const std::string& eventName) {
    // A negative stored count starts again from zero, so -3 becomes 1.
    _eventCount[eventName] = std::max(GetCount(eventName), 0.) + 1;
    Save();
}

void EventComboTracker::SetPropertyValue(TrackedProperty property, double value) {
    switch (property) {
        case TrackedProperty::LifetimeRevenue: _eventCount["LifetimeRevenue"] = value; break;
    }
    Save();
}

bool EventComboTracker::IsFinished(const std::pair<std::string, Counts>& rule) const {
    const auto isMet = [this](const auto& threshold) { return threshold.second <= GetCount(threshold.first); };
    // A name without a count reads as 0, and a rule without thresholds is met at once.
    return GetCount(rule.first) <= 0 && std::ranges::all_of(rule.second, isMet);
}

void EventComboTracker::Save() {
    // Only the first change schedules a write; five changes in a frame give one.
    if (!std::exchange(_isSaveScheduled, true)) Engine::CallNextFrame([this] { SaveImmediate(); });
}

void EventComboTracker::SaveImmediate() {
    _isSaveScheduled = false;
    Json json = Json::object();
    for (const auto& [name, count] : _eventCount) json[name] = count;
    if (!SaveFilePath.empty()) backends::WriteJsonFile(SaveFilePath, json);
}

}  // namespace talvoran::Corvane::Analytics
