/*
 * Keeps the state of the review prompt in the preferences and decides from it whether another
 * prompt is due. A caller asks ShouldShowInAppReview first and calls IncreaseShowCountAndSave when
 * it shows the prompt. The player's answer then leads either to OnPlayerRefusedReview, which only
 * reports it, or to ShowNativeReviewRoutine, which sets the reviewed flag once the store's flow
 * has ended without an error.
 */
#include "game/services/review/InAppReviewManager.h"

#include <charconv>

#include "backends/StoreReview.h"
#include "engine/system/Format.h"
#include "engine/system/Log.h"
#include "engine/system/PerRun.h"
#include "engine/system/Preferences.h"
#include "engine/system/Time.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/remote/RemoteConfigClient.h"

namespace talvoran::InAppReviewManager {

namespace {

// Saved state is found under these keys; renaming one would leave what is already stored unread.
constexpr const char* ReviewedKey = "inAppReview_DidPlayerReview";
constexpr const char* ShowCountKey = "inAppReview_ShowCount";
constexpr const char* LastShownKey = "inAppReview_LastShownTimestamp";

// A remote value, once seen, is the default from then on.
PerRun<int, 3> MaxTimesToShowInAppReview;
// 43200 seconds, or twelve hours, until a remote value replaces it.
PerRun<std::int64_t, 12 * 3600> MinTimeBetweenShowingAppReview;  ///< seconds

std::int64_t Now() { return static_cast<std::int64_t>(Time::Calendar()); }

void Report(const std::string& event) {
    Corvane::Analytics::AnalyticsManager::Instance().LogEvent(event, {{"impression_number", CurrentReviewShowCount()}});
}

}  // namespace

bool PlayerReviewedApp() { return Preferences::GetInt(ReviewedKey) != 0; }

int CurrentReviewShowCount() { return Preferences::GetInt(ShowCountKey); }

std::int64_t LastShownReviewTimestamp() {
    const std::string text = Preferences::GetString(LastShownKey, "0");
    std::int64_t seconds = 0;
    const char* const end = text.data() + text.size();
    // The whole text must be a number. "12x" stops short of the end and gives 0; a number too
    // large for 64 bits leaves `seconds` at 0. A 0 counts as shown long ago.
    return std::from_chars(text.data(), end, seconds).ptr == end ? seconds : 0;
}

bool ShouldShowInAppReview() {
    const auto& remote = Corvane::RemoteConfig::RemoteConfigManager::Instance();
    *MaxTimesToShowInAppReview = remote.GetInt("inAppReview_MaxShowCount", *MaxTimesToShowInAppReview);
    *MinTimeBetweenShowingAppReview =
        remote.GetLong("inAppReview_MinIntervalBetweenShowing", *MinTimeBetweenShowingAppReview);
    // With a maximum of 3, stored counts 0 to 2 pass and 3 refuses.
    if (PlayerReviewedApp() || CurrentReviewShowCount() >= *MaxTimesToShowInAppReview) return false;
    // With 43200, a prompt shown at 1000 is due again from 44200 on. Subtracting as doubles keeps
    // extreme stored values from overflowing a signed integer.
    return static_cast<double>(Now()) - static_cast<double>(LastShownReviewTimestamp()) >=
           static_cast<double>(*MinTimeBetweenShowingAppReview);
}

void IncreaseShowCountAndSave() {
    // Stored before Report, which reads the count back: from a stored 2, the event carries 3.
    Preferences::SetInt(ShowCountKey, CurrentReviewShowCount() + 1);
    Preferences::SetString(LastShownKey, ToText(Now()));
    Report("rating_impression");
}

void OnPlayerRefusedReview() { Report("rating_no"); }

void OnPlayerReviewedApp() { Preferences::SetInt(ReviewedKey, 1); }

Routine ShowNativeReviewRoutine() {
    Report("rating_yes");
    using backends::StoreReview;
    StoreReview& store = StoreReview::Get();
    // The request must finish before the launch begins. An error in either step ends the routine
    // before the flag is set, so the player can be asked again.
    for (const auto step : {&StoreReview::RequestFlow, &StoreReview::LaunchFlow}) {
        const auto operation = (store.*step)();
        while (!operation->isDone) co_await NextFrame();
        if (!operation->error.empty()) co_return Log::Error(operation->error);
    }
    OnPlayerReviewedApp();
}

}  // namespace talvoran::InAppReviewManager
