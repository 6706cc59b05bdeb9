#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backends/AnalyticsSink.h"

namespace talvoran::Corvane::Analytics {

using Parameters = backends::AnalyticsParameters;

/// One paid showing of an ad.
struct AdImpressionData {
    std::string AdPlatform, AdNetwork, AdType, ImpressionId, Country, AbGroup, SegmentName, Placement, AdUnitName,
        AdUnitId, Precision;
    std::string Currency = "USD";
    std::optional<double> Revenue;
    std::optional<double> LifetimeRevenue;
    std::optional<int> ConversionValue;
};

class IAnalyticsLogger {
public:
    virtual ~IAnalyticsLogger() = default;

    virtual void LogEvent(const std::string& name, const Parameters& parameters = {}) = 0;
    virtual void LogAdImpression(const AdImpressionData& data) = 0;
};

/// Passes everything on to its loggers, in their order.
class AggregatedAnalyticsLogger : public IAnalyticsLogger {
public:
    void RegisterLogger(std::unique_ptr<IAnalyticsLogger> logger) { loggers.push_back(std::move(logger)); }
    void LogEvent(const std::string& name, const Parameters& parameters = {}) override;
    void LogAdImpression(const AdImpressionData& data) override;

private:
    std::vector<std::unique_ptr<IAnalyticsLogger>> loggers;
};

/// For the analytics service, which takes only numbers and texts. Events wait until the bootstrap is ready.
class FirebaseAnalyticsLogger : public IAnalyticsLogger {
public:
    void LogEvent(const std::string& name, const Parameters& parameters = {}) override;
    void LogAdImpression(const AdImpressionData& data) override;
};

/// For the attribution service.
class SingularAnalyticsLogger : public IAnalyticsLogger {
public:
    void LogEvent(const std::string& name, const Parameters& parameters = {}) override;
    void LogAdImpression(const AdImpressionData& data) override;
};

}  // namespace talvoran::Corvane::Analytics
