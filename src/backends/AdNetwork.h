#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Event.h"

namespace talvoran::backends {

/// The ad-mediation service.
class AdNetwork {
public:
    enum class Format { Interstitial, Rewarded };
    enum class BannerSize { Standard, Large, MediumRectangle, Smart };
    enum class BannerPosition { Top = 1, Bottom = 2 };

    struct Impression {
        std::string platform;  ///< the service that served it; empty for the mediation service itself
        std::string adNetwork, adUnit, auctionId, country, ab, segmentName, placement, instanceName, instanceId,
            precision;
        std::optional<double> revenue, lifetimeRevenue;
        std::optional<int> conversionValue;
    };

    Event<> onInitialized;
    Event<Format> onOpened, onClosed;
    Event<Format, std::string> onShowFailed, onLoadFailed;
    Event<> onRewarded;
    Event<> onBannerLoaded;
    Event<std::string> onBannerLoadFailed;
    Event<Impression> onImpression;

    /// Puts a full-screen ad of the game's own on the screen, and calls `closed` once when the player has left it.
    /// False when it cannot be shown now.
    using HouseAd = std::function<bool(const std::string& placement, std::function<void()> closed)>;

    /// The local one: its interstitials are the house ads that the game gives it here, its banners a strip of the
    /// game's own promotions, and its rewarded ads plain cards that say what they are.
    static AdNetwork& Get();
    static void ServeHouseAds(HouseAd show);
    virtual ~AdNetwork() = default;

    virtual bool NeedsKey() const = 0;
    /// Whether the platform settings have switched off every kind of ad it serves.
    virtual bool IsSwitchedOff() const = 0;
    /// Whether it serves without any network, which then counts as being connected.
    virtual bool WorksOffline() const = 0;
    virtual void Initialize(const std::string& appKey) = 0;
    virtual void Load(Format format) = 0;
    virtual bool IsReady(Format format) const = 0;
    virtual void Show(Format format, const std::string& placement) = 0;
    virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
    virtual void SetBannerVisible(bool visible) = 0;
    virtual void DestroyBanner() = 0;
    virtual void SetApplicationPaused(bool) {}
};

}  // namespace talvoran::backends
