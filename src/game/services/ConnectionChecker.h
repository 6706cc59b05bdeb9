#pragma once

#include <functional>
#include <optional>

#include "game/core/Singleton.h"

namespace talvoran {

/// Keeps an answer to whether the machine is online, by asking the pages of the platform setting
/// "services.connectivity.addresses" in turn. With no addresses it asks nobody, and answers whether ads work offline.
class ConnectionChecker : public Corvane::Core::AMonoSingleton<ConnectionChecker> {
public:
    float checkInterval = 3;  ///< real seconds

    static bool IsConnected();
    /// Checks at once, and tells the callback the next result.
    void ForceCheck(std::function<void(bool)> callback);

private:
    void Created() override;
    Routine CheckAsync();

    bool connected = false;
    float nextTimeToCheck = 0;
    std::function<void(bool)> onCheck;
};

/// The calendar, corrected by a server's clock if one is known.
class ServerTime : public Corvane::Core::ASingleton<ServerTime> {
public:
    std::optional<double> offset;  ///< seconds

    bool HasServerTime() const { return offset.has_value(); }
    /// Seconds since 1970, UTC.
    double Now() const { return Time::Calendar() + offset.value_or(0); }
};

}  // namespace talvoran
