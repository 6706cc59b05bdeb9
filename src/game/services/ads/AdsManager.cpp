/*
 * Applies the rules for full-screen ads and keeps the banner in step with a counter. A request
 * passes the availability checks, and for interstitials also the filters and cool-downs, before it
 * reaches the provider; the provider's events then update the state, grant rewards and inform
 * listeners. Limits come from remote configuration, with the settings as fallback. Nothing is
 * shown before the provider is initialized, but banner requests made earlier are counted and take
 * effect then.
 */
#include "game/services/ads/AdsManager.h"

#include <algorithm>

#include "engine/scene/Type.h"
#include "engine/system/Device.h"
#include "engine/system/Format.h"
#include "game/core/SerializableTimeSpan.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/remote/RemoteConfigClient.h"

namespace talvoran::Corvane::Ads {

namespace {

const RemoteConfig::RemoteConfigManager& Remote() { return RemoteConfig::RemoteConfigManager::Instance(); }

// Keeps the resource once it is loaded. Without one it keeps the defaults instead, so the result
// can be used without a null check.
const AdsSettings& Settings() {
    static Ref<AdsSettings> settings;
    static PerRun<AdsSettings> defaults;
    if (!settings) settings = AdsSettings::Load();
    if (!settings) settings = *defaults;
    return *settings;
}

// The remote value is a time span in text, so "2h" gives 7200 seconds. The fallback is already in
// seconds.
double Cooldown(const char* key, double fallback) {
    return Remote().GetObject(key, Core::SerializableTimeSpan::Parse, fallback);
}

/// `since` names the moment that the cool-down counts from, if there has been one.
bool HasCooledDown(const char* key, double fallback, std::optional<double> moment, const char* since) {
    // Without such a moment, for instance before the first rewarded ad has closed, there is
    // nothing to wait for. Otherwise, with a cool-down of 60 and a moment at 100, a request at 130
    // is refused and one at 160 passes.
    if (!moment) return true;
    const double cooldown = Cooldown(key, fallback);
    const double elapsed = Time::Real() - *moment;
    if (elapsed >= cooldown) return true;
    Log::Warning(
        "Not enough time has passed since {}. Interstitial ad will not be displayed. Minimum time is {}s. Current time "
        "is {}s",
        since, ToInt(cooldown), ToInt(elapsed));
    return false;
}

}  // namespace

void AdsManager::Created() {
    // With every kind of ad switched off, the provider is the one that never has an ad, and the manager never starts.
    if (backends::AdNetwork::Get().IsSwitchedOff())
        _adProvider = Owner().Add<DummyAdProvider>();
    else
        _adProvider = Owner().Add<IronSourceAdProvider>();
    // The handlers are attached before Initialize(), so that events raised during it reach the
    // manager.
    _adProvider->OnInterstitialAdOpenedEvent.Subscribe(this, &AdsManager::OnInterstitialAdOpened);
    _adProvider->OnInterstitialAdClosedEvent.Subscribe(this, &AdsManager::OnInterstitialAdClosed);
    _adProvider->OnRewardedAdOpenedEvent.Subscribe(this, &AdsManager::OnRewardedAdOpened);
    _adProvider->OnRewardedAdClosedEvent.Subscribe(this, &AdsManager::OnRewardedAdClosed);
    _adProvider->OnRewardedAdRewardEvent.Subscribe(this, &AdsManager::GiveReward);
    _adProvider->OnBannerAdLoadedEvent.Subscribe(this, [this] { _isBannerLoaded = true; });

    // A reading of zero or less says nothing about the device and does not rule banners out. With
    // a minimum of 2048, a device with 1024 megabytes gets none.
    const int memory = Device::MemoryMegabytes();
    _isBannerPermittedByMemory =
        memory <= 0 || memory >= Remote().GetInt("minimum_memory_for_banners", Settings().MinimumMemoryForBanners);

    _adProvider->Initialize();
    _adProvider->RunOnInitialized([this] {
        // This has to precede the refresh, which returns early until the manager is initialized.
        // The refresh then shows a banner that was requested in the meantime.
        SetInitialized();
        RefreshBannerVisibility();
    });
}

double AdsManager::InterstitialCooldown() const {
    return Cooldown("interstitial_cooldown", Settings().InterstitialCooldown);
}

// An interstitial can stand in for a missing rewarded ad, provided the configuration allows it.
bool AdsManager::RewardedAdOrFallbackAvailable() const {
    return RewardedAdAvailable() ||
           (InterstitialAdAvailable() &&
            Remote().GetBool("use_interstitial_as_rewarded_fallback", Settings().UseInterstitialAsRewardedFallback));
}

// The filter is kept by address and not owned, so it must unregister before it is destroyed.
// Registering it twice has no further effect.
void AdsManager::RegisterInterstitialAdFilter(const IAdFilter& filter) {
    if (!_interstitialAdFilters.Contains(&filter)) _interstitialAdFilters.push_back(&filter);
}

// One refusal is enough to block the ad. With no filters registered, ads are permitted.
bool AdsManager::AreAdsPermittedByFilters() const {
    return std::ranges::all_of(_interstitialAdFilters, &IAdFilter::CanShowAd);
}

// True means that the ad was handed to the provider; a failure to show is reported later through
// the events. The first group of checks refuses silently, the filters and cool-downs log a
// warning.
bool AdsManager::ShowInterstitialAd(const std::string& placement) {
    if (!IsInitialized() || !InterstitialAdAvailable() || IsAdBeingDisplayed()) return false;
    if (!AreAdsPermittedByFilters()) {
        Log::Warning("Interstitial ad will not be displayed because of an ad filter.");
        return false;
    }
    const AdsSettings& settings = Settings();
    // The first moment is 0 because the clock is taken to start with the session. The checks stop
    // at the first that fails, so a refusal logs one warning.
    if (!HasCooledDown("interstitial_cooldown_from_session_start", settings.InterstitialCooldownFromSessionStart, 0,
                       "session started") ||
        !HasCooledDown("interstitial_cooldown_after_rewarded", settings.InterstitialCooldownAfterRewarded,
                       _lastRewardedClosedTime, "the last rewarded ad") ||
        !HasCooledDown("interstitial_cooldown", settings.InterstitialCooldown, _lastInterstitialClosedTime,
                       "the last interstitial ad"))
        return false;
    _adProvider->ShowInterstitialAd(placement, false);
    return true;
}

// Filters and interstitial cool-downs are not consulted, even when an interstitial stands in. On
// false, the reward action is discarded without being called.
bool AdsManager::ShowRewardedAd(Callback rewardAction, const std::string& placement, bool forceFallback) {
    if (!IsInitialized() || !RewardedAdOrFallbackAvailable() || IsAdBeingDisplayed()) return false;
    _rewardAction = std::move(rewardAction);
    // The action and this flag are set before the provider is called, because the ad may open and
    // close inside that call and the close handler reads both.
    _usingFallback = forceFallback || !RewardedAdAvailable();
    if (_usingFallback)
        _adProvider->ShowInterstitialAd("Fallback", true);
    else
        _adProvider->ShowRewardedAd(placement);
    return true;
}

// The action is taken out before it runs, so a second reward event for the same ad finds nothing
// to grant.
void AdsManager::GiveReward() {
    if (const Callback reward = std::exchange(_rewardAction, {})) Guard(this, "the reward", reward);
}

// The flag is set before listeners are told, so one that requests another ad in response is
// refused.
void AdsManager::OnInterstitialAdOpened() {
    interstitialDisplayed = true;
    OnInterstitialAdOpenedEvent();
    OnAdOpenedEvent();
}

// The time is recorded before listeners are told, so a new interstitial requested in response
// meets the cool-down. A failed show starts the cool-down too.
void AdsManager::OnInterstitialAdClosed(bool showFailed) {
    interstitialDisplayed = false;
    _lastInterstitialClosedTime = Time::Real();
    (showFailed ? OnInterstitialAdShowFailedEvent : OnInterstitialAdClosedEvent)();
    (showFailed ? OnAdShowFailedEvent : OnAdClosedEvent)();
    RestoreBanner();
}

void AdsManager::OnRewardedAdOpened() {
    rewardedDisplayed = true;
    OnRewardedAdOpenedEvent();
    OnAdOpenedEvent();
}

void AdsManager::OnRewardedAdClosed(bool showFailed) {
    rewardedDisplayed = false;
    _lastRewardedClosedTime = Time::Real();
    if (std::exchange(_usingFallback, false) && !showFailed) GiveReward();
    // An action that was not granted is dropped here, so it can't be paid out by a later ad.
    _rewardAction = {};
    (showFailed ? OnRewardedAdShowFailedEvent : OnRewardedAdClosedEvent)();
    (showFailed ? OnAdShowFailedEvent : OnAdClosedEvent)();
    RestoreBanner();
}

void AdsManager::RestoreBanner() {
    // What the ad's window did to the one banner on its way out is undone, so that the counter decides again.
    if (_bannerStack > 0) RefreshBannerVisibility();
}

// A new position or size marks the loaded banner as unusable, which makes the refresh create
// another. The call raises the counter by one, so it needs one PauseBanner() to balance it.
void AdsManager::ShowBanner(BannerPosition position, BannerSize size) {
    if (position != _bannerPosition || size != _bannerSize) _isBannerLoaded = false;
    _bannerPosition = position;
    _bannerSize = size;
    ResumeBanner();
}

void AdsManager::ResumeBanner() {
    ++_bannerStack;
    RefreshBannerVisibility();
}

// The counter may fall below zero. A pause before any request gives -1, the request then gives 0
// and stays hidden, and the matching resume gives 1 and shows the banner.
void AdsManager::PauseBanner() {
    --_bannerStack;
    RefreshBannerVisibility();
}

// The counter is left alone, so if banners are still wanted, the next refresh creates a new one.
void AdsManager::DestroyBanner() {
    _adProvider->DestroyBanner();
    _isBannerLoaded = false;
}

// The counter and the memory rule decide together. A banner is created just when one is wanted and
// none is loaded, so a device below the minimum never requests one from here.
void AdsManager::RefreshBannerVisibility() {
    if (!IsInitialized()) return;
    if (_bannerStack <= 0 || !IsBannerPermitted()) return _adProvider->HideBanner();
    if (!_isBannerLoaded) _adProvider->CreateBanner(_bannerPosition, _bannerSize);
    _adProvider->UnhideBanner();
}

// Frees the present banner without forbidding later ones.
void AdsManager::LowMemory() {
    if (Remote().GetBool("destroy_banner_on_low_memory", Settings().DestroyBannerOnLowMemory)) DestroyBanner();
}

// Providers report failed loads and banner errors here too, so the event covers more than failed
// shows; its type tells the formats apart.
void AdsManager::LogAdErrorToAnalytics(const std::string& placement, const std::string& type,
                                       const std::string& error) {
    Analytics::AnalyticsManager::Instance().LogEvent("ad_show_failed",
                                                     {{"placement", placement}, {"type", type}, {"error", error}});
}

void ShowBanner::Describe(Type<ShowBanner>& type) {
    type.Field("BannerPosition", &ShowBanner::position)
        .Field("BannerSize", &ShowBanner::size)
        .Operation("Show", &ShowBanner::Show)
        .Operation("Hide", &ShowBanner::Hide);
}
TALVORAN_COMPONENT(ShowBanner);

// Adds one request for as long as the component is enabled; Disabled() takes it back through
// PauseBanner().
void ShowBanner::Enabled() { AdsManager::Instance()->ShowBanner(position, size); }

// During shutdown the manager may be gone before the component is disabled.
void ShowBanner::Disabled() {
    if (AdsManager::Instance()) AdsManager::Instance()->PauseBanner();
}

void PauseBanner::Describe(Type<PauseBanner>& type) {
    type.Operation("Pause", &PauseBanner::Pause).Operation("Resume", &PauseBanner::Resume);
}
TALVORAN_COMPONENT(PauseBanner);

// Each enabled component holds one pause, so with two of them the banner stays away until both are
// disabled.
void PauseBanner::Enabled() { AdsManager::Instance()->PauseBanner(); }

void PauseBanner::Disabled() {
    if (AdsManager::Instance()) AdsManager::Instance()->ResumeBanner();
}

}  // namespace talvoran::Corvane::Ads
