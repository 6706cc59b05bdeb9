/*
 * Runs one endless routine that refreshes `connected`, hands the result to a waiting callback and
 * sleeps until `nextTimeToCheck`. A change of scene or `ForceCheck` only moves that time to now,
 * which wakes the routine early.
 */
#include "game/services/ConnectionChecker.h"

#include "backends/AdNetwork.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Http.h"
#include "engine/system/PlatformSettings.h"

namespace talvoran {

bool ConnectionChecker::IsConnected() { return Instance() && Instance()->connected; }

void ConnectionChecker::Created() {
    StartRoutine("CheckAsync", CheckAsync());
    Scenes::OnActiveChanged().Subscribe(
        this, [this](const std::string&, const std::string&) { nextTimeToCheck = Time::Unscaled(); });
}

// There is room for one callback, so a second call before the next result replaces the first. If a
// request is already under way, its result is the one reported.
void ConnectionChecker::ForceCheck(std::function<void(bool)> callback) {
    onCheck = std::move(callback);
    nextTimeToCheck = Time::Unscaled();
}

Routine ConnectionChecker::CheckAsync() {
    const std::vector<std::string> pages = PlatformSettings::GetStrings("services.connectivity.addresses");
    for (std::size_t page = 0;;) {
        if (pages.empty()) {
            connected = backends::AdNetwork::Get().WorksOffline();
        } else {
            // Loopback answers without any network.
            while (!IsNetworkReachable() && !pages[page].starts_with("http://127.")) {
                connected = false;
                co_await RealSeconds(0.5f);
            }
            HttpRequest request(pages[page], HttpRequest::Method::Head);
            request.SetTimeout(1);
            request.Send();
            while (!request.IsDone()) co_await NextFrame();
            connected = request.Error().empty() && request.ResponseCode() == 200;
            // A page is kept while it answers. After a failure the next one is tried, wrapping
            // from the last of three, (2 + 1) % 3, to 0.
            if (!connected) page = (page + 1) % pages.size();
        }
        // The callback is taken out before it is called, so it runs once and may itself call
        // `ForceCheck`.
        if (const auto callback = std::exchange(onCheck, {}))
            Guard(this, "the check's callback", [&] { callback(connected); });
        co_await Until([this] { return Time::Unscaled() > nextTimeToCheck; });
        nextTimeToCheck = Time::Unscaled() + checkInterval;
    }
}

}  // namespace talvoran
