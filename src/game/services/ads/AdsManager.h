#pragma once

#include <optional>
#include <string>

#include "game/services/ads/AdProviders.h"

namespace talvoran::Corvane::Ads {

/// Can veto interstitials and banners.
class IAdFilter {
public:
    virtual bool CanShowAd() const = 0;

protected:
    ~IAdFilter() = default;
};

/// The rules around the ad provider: when an interstitial may show, how a reward is earned, and when the one banner is
/// visible. A full-screen ad suspends the game by itself, so nothing is paused here.
class AdsManager : public Core::AMonoSingletonInitializable<AdsManager> {
public:
    Event<> OnAdOpenedEvent, OnAdClosedEvent, OnAdShowFailedEvent;
    Event<> OnInterstitialAdOpenedEvent, OnInterstitialAdClosedEvent, OnInterstitialAdShowFailedEvent;
    Event<> OnRewardedAdOpenedEvent, OnRewardedAdClosedEvent, OnRewardedAdShowFailedEvent;

    bool IsInterstitialAdBeingDisplayed() const { return interstitialDisplayed; }
    bool IsRewardedAdBeingDisplayed() const { return rewardedDisplayed; }
    bool IsAdBeingDisplayed() const { return interstitialDisplayed || rewardedDisplayed; }
    bool InterstitialAdAvailable() const { return _adProvider->IsInterstitialAdAvailable(); }
    bool RewardedAdOrFallbackAvailable() const;
    bool AnyAdAvailable() const { return InterstitialAdAvailable() || RewardedAdOrFallbackAvailable(); }
    /// Seconds from the end of one interstitial to the next.
    double InterstitialCooldown() const;

    /// Under the filters and the three cool-downs. True when the ad was handed to the provider.
    bool ShowInterstitialAd(const std::string& placement);
    /// Without a rewarded ad, an interstitial stands in. `rewardAction` runs once at most.
    bool ShowRewardedAd(Callback rewardAction, const std::string& placement, bool forceFallback = false);
    void GiveReward();

    /// The banner is visible while there have been more shows and resumes than pauses.
    void ShowBanner(BannerPosition position, BannerSize size);
    void ResumeBanner();
    void PauseBanner();
    void DestroyBanner();
    void RefreshBannerVisibility();

    void RegisterInterstitialAdFilter(const IAdFilter& filter);
    void UnregisterInterstitialAdFilter(const IAdFilter& filter) { _interstitialAdFilters.Remove(&filter); }

    static void LogAdErrorToAnalytics(const std::string& placement, const std::string& type, const std::string& error);

private:
    void Created() override;
    void LowMemory() override;
    bool RewardedAdAvailable() const { return _adProvider->IsRewardedAdAvailable(); }
    bool AreAdsPermittedByFilters() const;
    bool IsBannerPermitted() const { return _isBannerPermittedByMemory && AreAdsPermittedByFilters(); }
    void OnInterstitialAdOpened();
    void OnInterstitialAdClosed(bool showFailed);
    void OnRewardedAdOpened();
    void OnRewardedAdClosed(bool showFailed);
    void RestoreBanner();

    Ref<AAdProvider> _adProvider;
    List<const IAdFilter*> _interstitialAdFilters;
    Callback _rewardAction;
    bool _usingFallback = false;
    bool interstitialDisplayed = false;
    bool rewardedDisplayed = false;
    std::optional<double> _lastInterstitialClosedTime, _lastRewardedClosedTime;  ///< on the real clock

    int _bannerStack = 0;
    bool _isBannerLoaded = false;
    bool _isBannerPermittedByMemory = true;
    BannerPosition _bannerPosition = BannerPosition::Top;
    BannerSize _bannerSize = BannerSize::Standard;
};

/// Asks for the banner while it is enabled.
class ShowBanner : public Component {
public:
    BannerPosition position = BannerPosition::Top;
    BannerSize size = BannerSize::Standard;

    void Show() { SetEnabled(true); }
    void Hide() { SetEnabled(false); }

    static void Describe(Type<ShowBanner>& type);

private:
    void Enabled() override;
    void Disabled() override;
};

/// Keeps the banner away while it is enabled.
class PauseBanner : public Component {
public:
    void Pause() { SetEnabled(true); }
    void Resume() { SetEnabled(false); }

    static void Describe(Type<PauseBanner>& type);

private:
    void Enabled() override;
    void Disabled() override;
};

}  // namespace talvoran::Corvane::Ads
