#pragma once

#include "game/services/ads/AdInfo.h"
#include "game/services/ads/AdsManager.h"

namespace talvoran::AD {

/// The game's front for ads. It spares first-time players, and drives the banner with a counter of its own.
class AdmobManager : public Corvane::Core::AMonoSingleton<AdmobManager>, public Corvane::Ads::IAdFilter {
public:
    /// Does nothing when the ad is not available.
    void Show(const AdInfo& adinfo, Callback onRewardedAdRewarded = {});
    /// Only banners can be hidden.
    void Hide(const AdInfo& adinfo);
    /// Screens announce an ad with this; the provider keeps one loaded anyway.
    void Cache(const AdInfo&) {}
    bool IsAdAvailable(const AdInfo& adinfo) const;
    bool CanShowAd() const override;
    /// Whether any full-screen ad is open.
    bool HasAdInterstitialOpened() const { return isAdOpened; }

    void PauseBanner();
    void ResumeBanner();
    /// Whether the remote include list, if there is one, contains the placement.
    static bool IsBannerIncluded(const std::string& bannerPlacement);

private:
    void Created() override;
    void Destroying() override;
    void ShowInterstitial(const AdInfo& adinfo);
    void ShowRewardedVideo(const AdInfo& adinfo, Callback onRewardedAdRewarded);
    void ShowBanner(const AdInfo& adinfo);
    static backends::AdNetwork::BannerPosition GetBannerPosition(const AdInfo& adinfo);
    /// Banners adapt to the screen.
    static backends::AdNetwork::BannerSize GetBannerSize(const AdInfo& adinfo);

    Ref<Corvane::Ads::AdsManager> core;
    bool isAdOpened = false;
    bool isBannerLoaded = false;
    int bannerShowStack = 0;
};

/// Acts on its list of ads when it starts and when it is destroyed, and brings the scene's house-ad popup.
class AdBehaviour : public Component {
public:
    List<AdInfo> ads;
    Ref<Object> crvnMessagePref;
    Ref<Object> androidMessagePref;
    bool usePlatformSpecific = false;

    static void Describe(Type<AdBehaviour>& type);

private:
    void Started() override { StartRoutine(ActOnAds()); }
    void Destroying() override;
    Routine ActOnAds();
};

/// Keeps the front's banner away while it is enabled.
class AdBannerPause : public Component {
    void Enabled() override;
    void Disabled() override;
};

}  // namespace talvoran::AD
