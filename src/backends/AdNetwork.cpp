/*
 * Serves ads from the game itself: LocalAdNetwork turns requests into a LocalCard, a house ad or a
 * banner strip, and reports back through the events it inherits. Show raises either onShowFailed,
 * or onOpened and then onImpression, while onClosed comes from the callback handed to the card or
 * house ad. Rewarded ads, interstitials and banners each have a switch under "services.ads.", and
 * the "ads" fail switch makes Show and LoadBanner report a failure instead.
 */
#include "backends/AdNetwork.h"

#include "backends/Local.h"
#include "backends/LocalCard.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/system/PlatformSettings.h"
#include "engine/ui/canvas/UiRect.h"

namespace talvoran::backends {

namespace {

class LocalAdNetwork final : public AdNetwork {
public:
    bool NeedsKey() const override { return false; }
    bool IsSwitchedOff() const override { return !IsOn("rewarded") && !IsOn("interstitials") && !IsOn("banners"); }
    bool WorksOffline() const override { return IsOn("rewarded"); }

    void Initialize(const std::string&) override {
        // The banner outlives the scenes; a change of language reloads the scene, and the banner reads its texts anew.
        Scenes::OnActiveChanged().Subscribe([this](std::string, std::string) {
            if (banner) banner->SendDownward("Localize");
        });
        // Put off to the next frame, so a caller may still subscribe to onInitialized after
        // Initialize has returned.
        Engine::CallNextFrame([this] { onInitialized(); });
    }

    // A card needs no loading.
    void Load(Format) override {}
    bool IsReady(Format format) const override {
        return IsOn(format == Format::Rewarded ? "rewarded" : "interstitials");
    }

    void Show(Format format, const std::string& placement) override {
        const bool rewarded = format == Format::Rewarded;
        if (!IsReady(format)) return onShowFailed(format, "no ad is ready");
        if (IsSwitchedToFail("ads")) return onShowFailed(format, "the local ads are switched to fail");
        // Only what is on the screen has opened: a failure leaves the game as it was.
        const char* const unit = rewarded ? "rewarded_video" : houseAds ? "house_ad" : "interstitial";
        if (!(rewarded ? ShowCard(placement) : ShowHouseAd(placement)))
            return onShowFailed(format, "the local ad cannot be shown");
        onOpened(format);
        // The revenue fields stay empty, so a listener must test them before reading a value.
        onImpression({.platform = "local", .adNetwork = "local", .adUnit = unit, .placement = placement});
    }

    void LoadBanner(BannerSize size, BannerPosition position) override {
        // Banners that are switched off end quietly, with neither onBannerLoaded nor
        // onBannerLoadFailed.
        if (!IsOn("banners")) return;
        if (IsSwitchedToFail("ads")) return onBannerLoadFailed("the local banner is switched to fail");
        // The old banner is persistent and this is the one reference to it, so it has to go before
        // the reference is overwritten.
        DestroyBanner();
        banner = Instantiate(LoadResource("LocalBanner"));
        banner->MakePersistent();
        // Indexed by BannerSize in its declared order: MediumRectangle is 2 and gives 300 by 250.
        // A new size needs its entry at the same place, or the index runs past the end.
        constexpr Vec2 Sizes[] = {{320, 50}, {320, 90}, {300, 250}, {728, 72}};
        UiRect& strip = *banner->FindChild("Strip")->Get<UiRect>();
        strip.SetAnchor(position == BannerPosition::Top ? UiRect::Preset::Top : UiRect::Preset::Bottom);
        strip.size = Sizes[static_cast<int>(size)];
        // The template's offset suits the bottom edge; at the top its sign flips, so 10 becomes
        // -10.
        strip.position.y = position == BannerPosition::Top ? -strip.position.y : strip.position.y;
        // Each banner promotes the next of the game's own modes and campaigns.
        if (const Ref<Object> promos = banner->FindDescendant("Promos"); promos && promos->ChildCount() > 0) {
            // With three promos, successive loads show 0, 1, 2 and then 0 again.
            const int shown = bannersLoaded++ % promos->ChildCount();
            for (int i = 0; i < promos->ChildCount(); ++i) promos->Child(i).SetActive(i == shown);
        }
        Engine::CallNextFrame([this] { onBannerLoaded(); });
    }

    void SetBannerVisible(bool visible) override {
        if (!banner) return;
        banner->SetActive(visible);
        // A hidden banner missed what the scene changes told it.
        if (visible) banner->SendDownward("Localize");
    }

    void DestroyBanner() override {
        if (banner) banner->DestroyNow();
    }

    HouseAd houseAds;

private:
    static bool IsOn(const std::string& kind) { return PlatformSettings::GetBool("services.ads." + kind); }

    bool ShowCard(const std::string&) {
        // Left alone for five seconds, the card passes true and the reward is given; closed
        // sooner, it passes false and only onClosed follows. onRewarded goes first, so a listener
        // to onClosed already knows the outcome.
        return LocalCard{.seconds = 5.,
                         .onClosed =
                             [this](bool waitedOut) {
                                 if (waitedOut) onRewarded();
                                 onClosed(Format::Rewarded);
                             },
                         .view = "RewardedCard"}
            .Show();
    }

    /// The game's own promotion, or a plain card where the game has given none.
    bool ShowHouseAd(const std::string& placement) {
        // With 0 seconds the card never runs out by itself, so its bool would always be false and
        // is ignored.
        if (!houseAds)
            return LocalCard{"Local interstitial card", "This card stands in for an ad. Nothing is sent anywhere.", 0.,
                             [this](bool) { onClosed(Format::Interstitial); }}
                .Show();
        return houseAds(placement, [this] { onClosed(Format::Interstitial); });
    }

    Ref<Object> banner;
    int bannersLoaded = 0;
};

PerRun<LocalAdNetwork> local;

}  // namespace

AdNetwork& AdNetwork::Get() { return *local; }

// Replaces the function given before; an empty one brings back the plain card.
void AdNetwork::ServeHouseAds(HouseAd show) { local->houseAds = std::move(show); }

}  // namespace talvoran::backends
