/*
 * Connects the ad network to the events that the ads manager listens to. Showing an ad records its
 * placement and whether it stands in for a rewarded one, then goes to the concrete provider; the
 * network's callbacks come back as opened, closed and reward events. The network provider loads
 * the next ad after each close and retries after a failure. The dummy provider answers each show
 * with an open and a failed close at once.
 */
#include "game/services/ads/AdProviders.h"

#include "engine/scene/Type.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace talvoran::Corvane::Ads {

using backends::AdNetwork;

namespace {

// Passes the network's figures on unchanged, except that an impression without a platform gets a
// default one.
void LogAdImpression(const AdNetwork::Impression& impression) {
    Analytics::AnalyticsManager::Instance().LogAdImpression(
        {.AdPlatform = impression.platform.empty() ? "IronSource" : impression.platform,
         .AdNetwork = impression.adNetwork,
         .AdType = impression.adUnit,
         .ImpressionId = impression.auctionId,
         .Country = impression.country,
         .AbGroup = impression.ab,
         .SegmentName = impression.segmentName,
         .Placement = impression.placement,
         .AdUnitName = impression.instanceName,
         .AdUnitId = impression.instanceId,
         .Precision = impression.precision,
         .Revenue = impression.revenue,
         .LifetimeRevenue = impression.lifetimeRevenue,
         .ConversionValue = impression.conversionValue});
}

}  // namespace

// The switch has no default branch, so a value outside the enum, such as a bad cast from data,
// ends in the exception.
AdNetwork::BannerPosition ToIronSourceBannerPosition(BannerPosition bannerPosition) {
    switch (bannerPosition) {
        case BannerPosition::Top: return AdNetwork::BannerPosition::Top;
        case BannerPosition::Bottom: return AdNetwork::BannerPosition::Bottom;
    }
    throw std::out_of_range("bannerPosition");
}

AdNetwork::BannerSize ToIronSourceBannerSize(BannerSize bannerSize) {
    switch (bannerSize) {
        case BannerSize::Standard: return AdNetwork::BannerSize::Standard;
        case BannerSize::Large: return AdNetwork::BannerSize::Large;
        case BannerSize::MediumRectangular: return AdNetwork::BannerSize::MediumRectangle;
        case BannerSize::Smart: return AdNetwork::BannerSize::Smart;
    }
    throw std::out_of_range("bannerSize");
}

void AdsSettings::Describe(Type<AdsSettings>& type) {
    type.Field<&AdsSettings::AppKey>()
        .Field<&AdsSettings::UseInterstitialAsRewardedFallback>()
        .Field<&AdsSettings::InterstitialCooldown>()
        .Field<&AdsSettings::InterstitialCooldownFromSessionStart>()
        .Field<&AdsSettings::InterstitialCooldownAfterRewarded>()
        .Field<&AdsSettings::DestroyBannerOnLowMemory>()
        .Field<&AdsSettings::MinimumMemoryForBanners>();
}
TALVORAN_COMPONENT(AdsSettings);

// Gives null when the resource is missing; each caller has to deal with that itself.
Ref<AdsSettings> AdsSettings::Load() {
    const Ref<Object> resource = LoadResource("AdsSettings");
    return resource ? resource->Get<AdsSettings>() : nullptr;
}

// Both members are set before the ad is shown, because the opened and closed events may be raised
// inside the call, as DummyAdProvider does. The flag then picks which pair of events they are.
void AAdProvider::ShowInterstitialAd(const std::string& placement, bool isRewardedAdFallback) {
    _currentPlacement = placement;
    _usingFallback = isRewardedAdFallback;
    ProviderShowInterstitialAd(placement);
}

// The fallback flag is left alone: a real rewarded ad raises the rewarded events directly, and the
// next interstitial sets the flag again before it is read.
void AAdProvider::ShowRewardedAd(const std::string& placement) {
    _currentPlacement = placement;
    ProviderShowRewardedAd(placement);
}

// Either problem is logged and initialization still goes on. A network that needs no key may run
// without one and logs no key error.
void IronSourceAdProvider::Initialize() {
    const Ref<AdsSettings> settings = AdsSettings::Load();
    if (!settings)
        Log::Error(
            "Error: AdsSettings does not exist! Go to Project Settings -> Corvane -> Ads and set Android and iOS "
            "keys.");
    const std::string key = settings ? settings->AppKey : "";
    if (key.empty() && network.NeedsKey())
        Log::Error(
            "Error: Android or iOS Ads key is null! Go to Project Settings -> Corvane -> Ads and set Android and iOS "
            "keys.");
    InitializeIronSource(key);
}

// All handlers are attached before the network is initialized at the end, so an event raised
// during that call is not missed.
void IronSourceAdProvider::InitializeIronSource(const std::string& key) {
    // Both formats start loading before this provider reports itself initialized and the manager's
    // waiting callback can run.
    network.onInitialized.Subscribe(this, [this] {
        network.Load(Format::Interstitial);
        network.Load(Format::Rewarded);
        SetInitialized();
    });
    network.onOpened.Subscribe(this, [this](Format format) {
        format == Format::Rewarded ? OnRewardedAdOpenedEvent() : OnInterstitialAdOpened();
    });
    // Listeners hear of the close before the next ad of the same format is requested.
    network.onClosed.Subscribe(this, [this](Format format) {
        RaiseClosed(format, false);
        network.Load(format);
    });
    // The report comes first because it reads _currentPlacement, which a listener to the closed
    // event would overwrite by showing another ad.
    network.onShowFailed.Subscribe(this, [this](Format format, const std::string& error) {
        ReportAndReload(format, error);
        RaiseClosed(format, true);
    });
    // A failed load raises no closed event, since no ad was opened.
    network.onLoadFailed.Subscribe(this, &IronSourceAdProvider::ReportAndReload);
    network.onRewarded.Subscribe(this, &AAdProvider::GiveReward);
    network.onBannerLoaded.Subscribe(this, [this] { OnBannerAdLoadedEvent(); });
    // A banner that fails to load is reported under a fixed placement name and is not requested
    // again from here.
    network.onBannerLoadFailed.Subscribe(
        this, [](const std::string& error) { AdsManager::LogAdErrorToAnalytics("DefaultBanner", "banner", error); });
    network.onImpression.Subscribe(this, LogAdImpression);
    network.Initialize(key);
}

// An interstitial goes through the base class, where the fallback flag may turn its close into a
// rewarded one.
void IronSourceAdProvider::RaiseClosed(Format format, bool showFailed) {
    format == Format::Rewarded ? OnRewardedAdClosedEvent(showFailed) : OnInterstitialAdClosed(showFailed);
}

// The delay keeps a failing network from being asked again at once. A load that fails after the
// delay comes back here, so attempts go on at that pace until one succeeds.
void IronSourceAdProvider::ReportAndReload(Format format, const std::string& error) {
    constexpr float ReloadDelay = 30;
    CallAfter("Reload", ReloadDelay, [this, format] { network.Load(format); });
    AdsManager::LogAdErrorToAnalytics(_currentPlacement, format == Format::Rewarded ? "rewarded" : "interstitial",
                                      error);
}

// The old banner goes first, so that the new size and position don't meet one that is still there.
void IronSourceAdProvider::CreateBanner(BannerPosition position, BannerSize size) {
    DestroyBanner();
    network.LoadBanner(ToIronSourceBannerSize(size), ToIronSourceBannerPosition(position));
}

TALVORAN_COMPONENT(DummyAdProvider);

// The failed close follows within the same call, so whoever waits for the ad is released at once.
// With the fallback flag set, both events are the rewarded ones.
void DummyAdProvider::ProviderShowInterstitialAd(const std::string&) {
    OnInterstitialAdOpened();
    OnInterstitialAdClosed(true);
}

// No reward event is raised, and the failure flag tells the listener not to grant one.
void DummyAdProvider::ProviderShowRewardedAd(const std::string&) {
    OnRewardedAdOpenedEvent();
    OnRewardedAdClosedEvent(true);
}

}  // namespace talvoran::Corvane::Ads
