#pragma once

#include <string>

#include "backends/AdNetwork.h"
#include "game/core/Initializable.h"

namespace talvoran::Corvane::Ads {

enum class BannerPosition { Top, Bottom };
enum class BannerSize { Standard, Large, MediumRectangular, Smart };

backends::AdNetwork::BannerPosition ToIronSourceBannerPosition(BannerPosition bannerPosition);
backends::AdNetwork::BannerSize ToIronSourceBannerSize(BannerSize bannerSize);

/// The resource "AdsSettings": the app key, and what the ad rules fall back on when remote configuration is silent.
class AdsSettings : public Component {
public:
    std::string AppKey;
    bool UseInterstitialAsRewardedFallback = true;
    double InterstitialCooldown = 0;                  ///< seconds
    double InterstitialCooldownFromSessionStart = 0;  ///< seconds
    double InterstitialCooldownAfterRewarded = 0;     ///< seconds
    bool DestroyBannerOnLowMemory = true;
    int MinimumMemoryForBanners = 0;  ///< megabytes

    /// Absent when there is no such resource.
    static Ref<AdsSettings> Load();

    static void Describe(Type<AdsSettings>& type);
};

/// Where the ads manager gets its ads. An interstitial that stands in for a rewarded ad raises the rewarded events.
class AAdProvider : public Component, public Core::IInitializable {
public:
    Event<> OnInterstitialAdOpenedEvent, OnRewardedAdOpenedEvent;
    Event<bool> OnInterstitialAdClosedEvent, OnRewardedAdClosedEvent;  ///< true when it failed to show
    Event<> OnRewardedAdRewardEvent;
    Event<> OnBannerAdLoadedEvent;

    virtual void Initialize() {}
    virtual bool IsInterstitialAdAvailable() const = 0;
    virtual bool IsRewardedAdAvailable() const = 0;
    void ShowInterstitialAd(const std::string& placement, bool isRewardedAdFallback);
    void ShowRewardedAd(const std::string& placement);
    void GiveReward() { OnRewardedAdRewardEvent(); }

    virtual void CreateBanner(BannerPosition position, BannerSize size) = 0;
    virtual void DestroyBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void UnhideBanner() = 0;

protected:
    virtual void ProviderShowInterstitialAd(const std::string& placement) = 0;
    virtual void ProviderShowRewardedAd(const std::string& placement) = 0;
    void OnInterstitialAdOpened() { (_usingFallback ? OnRewardedAdOpenedEvent : OnInterstitialAdOpenedEvent)(); }
    void OnInterstitialAdClosed(bool showFailed) {
        (_usingFallback ? OnRewardedAdClosedEvent : OnInterstitialAdClosedEvent)(showFailed);
    }

    std::string _currentPlacement;

private:
    bool _usingFallback = false;
};

/// Serves the ads of the mediation service, and loads the next one after each.
class IronSourceAdProvider : public AAdProvider {
public:
    void Initialize() override;
    bool IsInterstitialAdAvailable() const override { return network.IsReady(Format::Interstitial); }
    bool IsRewardedAdAvailable() const override { return network.IsReady(Format::Rewarded); }
    void CreateBanner(BannerPosition position, BannerSize size) override;
    void DestroyBanner() override { network.DestroyBanner(); }
    void HideBanner() override { network.SetBannerVisible(false); }
    void UnhideBanner() override { network.SetBannerVisible(true); }

private:
    using Format = backends::AdNetwork::Format;

    void PauseChanged(bool paused) override { network.SetApplicationPaused(paused); }
    void ProviderShowInterstitialAd(const std::string& placement) override {
        network.Show(Format::Interstitial, placement);
    }
    void ProviderShowRewardedAd(const std::string& placement) override { network.Show(Format::Rewarded, placement); }
    void InitializeIronSource(const std::string& key);
    void RaiseClosed(Format format, bool showFailed);
    void ReportAndReload(Format format, const std::string& error);

    backends::AdNetwork& network = backends::AdNetwork::Get();
};

/// Never has an ad, and fails whatever it is asked to show.
class DummyAdProvider : public AAdProvider {
public:
    bool IsInterstitialAdAvailable() const override { return false; }
    bool IsRewardedAdAvailable() const override { return false; }
    void CreateBanner(BannerPosition, BannerSize) override {}
    void DestroyBanner() override {}
    void HideBanner() override {}
    void UnhideBanner() override {}

private:
    void ProviderShowInterstitialAd(const std::string&) override;
    void ProviderShowRewardedAd(const std::string&) override;
};

}  // namespace talvoran::Corvane::Ads
