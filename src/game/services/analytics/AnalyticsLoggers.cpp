/*
 * Turns events and ad impressions into the form that each service is sent. The aggregate repeats a
 * call to its loggers in turn. The two service loggers map an impression to named parameters, drop
 * the blank ones and pass the result through their own LogEvent. On the Firebase side that step
 * also converts values and waits for the initializer, while the attribution side sends at once and
 * leaves the values as they are.
 */
#include "game/services/analytics/AnalyticsLoggers.h"

#include "game/services/FirebaseInitializer.h"

namespace talvoran::Corvane::Analytics {

namespace {

using Sink = backends::AnalyticsSink;

// A blank is an empty text or a value that holds the variant's first alternative, index 0. Numbers
// stay, even zero: a revenue of 0 is kept while an empty country is dropped.
Parameters WithoutBlanks(Parameters parameters) {
    std::erase_if(parameters, [](const auto& parameter) {
        const auto* text = std::get_if<std::string>(&parameter.second);
        return text ? text->empty() : parameter.second.index() == 0;
    });
    return parameters;
}

// A default-made value has index 0, so WithoutBlanks removes an unknown amount instead of
// reporting it as 0.
backends::AnalyticsValue IfKnown(std::optional<double> amount) { return amount ? *amount : backends::AnalyticsValue(); }

}  // namespace

void AggregatedAnalyticsLogger::LogEvent(const std::string& name, const Parameters& parameters) {
    for (const auto& logger : loggers) logger->LogEvent(name, parameters);
}

void AggregatedAnalyticsLogger::LogAdImpression(const AdImpressionData& data) {
    for (const auto& logger : loggers) logger->LogAdImpression(data);
}

void FirebaseAnalyticsLogger::LogEvent(const std::string& name, const Parameters& parameters) {
    // Works on a copy, since the same parameters also go to the other loggers.
    Parameters converted = parameters;
    for (auto& [key, value] : converted) {
        if (std::holds_alternative<std::monostate>(value)) value = std::string("null");
        // A flag becomes 1 or 0. The pointer looks into the very value that is replaced, which
        // works because the number is made from it before the assignment.
        if (const bool* flag = std::get_if<bool>(&value)) value = std::int64_t{*flag};
    }
    // The callback holds its own copies of the name and the parameters, as it may run after this
    // call has returned.
    Firebase::FirebaseInitializer::Instance().RunOnInitialized(
        [name, converted] { Sink::Analytics().Send(name, converted); });
}

void FirebaseAnalyticsLogger::LogAdImpression(const AdImpressionData& data) {
    // Currency and value go together: without revenue the currency is passed as an empty text, so
    // both are dropped, although the currency is USD by default.
    LogEvent(Sink::EventAdImpression, WithoutBlanks({{Sink::ParameterAdPlatform, data.AdPlatform},
                                                     {Sink::ParameterCurrency, data.Revenue ? data.Currency : ""},
                                                     {Sink::ParameterValue, IfKnown(data.Revenue)},
                                                     {Sink::ParameterAdFormat, data.AdType},
                                                     {Sink::ParameterAdSource, data.AdNetwork},
                                                     {Sink::ParameterAdUnitName, data.AdUnitName},
                                                     {"lifetime_revenue", IfKnown(data.LifetimeRevenue)},
                                                     {"ad_impression_id", data.ImpressionId},
                                                     {"country", data.Country},
                                                     {"ab_group", data.AbGroup},
                                                     {"segment_name", data.SegmentName},
                                                     {"placement", data.Placement},
                                                     {"ad_unit_id", data.AdUnitId},
                                                     {"precision", data.Precision}}));
}

void SingularAnalyticsLogger::LogEvent(const std::string& name, const Parameters& parameters) {
    Sink::Attribution().Send(name, parameters);
}

void SingularAnalyticsLogger::LogAdImpression(const AdImpressionData& data) {
    // Here currency and revenue are always sent: an empty currency becomes USD, and a missing
    // revenue becomes 0, which does not count as blank.
    LogEvent("ad_revenue", WithoutBlanks({{"ad_platform", data.AdPlatform},
                                          {"currency", data.Currency.empty() ? "USD" : data.Currency},
                                          {"revenue", data.Revenue.value_or(0)},
                                          {"impression_id", data.ImpressionId},
                                          {"ad_type", data.AdType},
                                          {"placement_name", data.Placement},
                                          {"network_name", data.AdNetwork},
                                          {"ad_unit_name", data.AdUnitName},
                                          {"ad_unit_id", data.AdUnitId},
                                          {"precision", data.Precision}}));
}

}  // namespace talvoran::Corvane::Analytics
