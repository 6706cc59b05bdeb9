#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace talvoran::backends {

using AnalyticsValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

/// A service that takes events.
class AnalyticsSink {
public:
    // The names that the analytics service gives to its standard events and parameters.
    static constexpr const char* EventAdImpression = "ad_impression";
    static constexpr const char* EventTutorialBegin = "tutorial_begin";
    static constexpr const char* EventTutorialComplete = "tutorial_complete";
    static constexpr const char* ParameterAdPlatform = "ad_platform";
    static constexpr const char* ParameterAdFormat = "ad_format";
    static constexpr const char* ParameterAdSource = "ad_source";
    static constexpr const char* ParameterAdUnitName = "ad_unit_name";
    static constexpr const char* ParameterCurrency = "currency";
    static constexpr const char* ParameterValue = "value";

    /// The local ones both add lines to this file of the data folder, which keeps the newest within its size.
    static constexpr const char* File = "analytics.jsonl";
    static constexpr std::size_t FileSize = 512 * 1024;  ///< bytes
    static AnalyticsSink& Analytics();
    static AnalyticsSink& Attribution();
    virtual ~AnalyticsSink() = default;

    virtual void Send(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

}  // namespace talvoran::backends
