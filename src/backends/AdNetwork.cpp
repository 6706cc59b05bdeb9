#include "backends/AdNetwork.h"

#include "backends/Local.h"
#include "backends/LocalCard.h"
#include "engine/Engine.h"
#include "engine/system/PlatformSettings.h"
#include "engine/ui/canvas/UiRect.h"

namespace talvoran::backends {

namespace {

class LocalAdNetwork final : public AdNetwork {
public:
    bool NeedsKey() const override { return false; }
    bool WorksOffline() const override { return IsOn("rewarded"); }

    void Initialize(const std::string&) override {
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
        onOpened(format);
        const LocalCard card{
            rewarded ? "Local rewarded card" : "Local interstitial card",
            rewarded
                ? "This card stands in for an ad. Nothing is sent anywhere.\nWait for the countdown to earn the reward."
                : "This card stands in for an ad. Nothing is sent anywhere.",
            rewarded ? 5. : 0., [=, this](bool waitedOut) {
                if (waitedOut) onRewarded();
                onClosed(format);
            }};
        if (IsSwitchedToFail("ads") || !card.Show()) return onShowFailed(format, "the local card cannot be shown");
        onImpression(
            {.adNetwork = "local", .adUnit = rewarded ? "rewarded_video" : "interstitial", .placement = placement});
    }

    void LoadBanner(BannerSize size, BannerPosition position) override {
        if (!IsOn("banners")) return;
        if (IsSwitchedToFail("ads")) return onBannerLoadFailed("the local banner is switched to fail");
        DestroyBanner();
        banner = Instantiate(LoadResource("LocalBanner"));
        banner->MakePersistent();
        constexpr Vec2 Sizes[] = {{320, 50}, {320, 90}, {300, 250}, {728, 40}};
        UiRect& strip = *banner->FindChild("Strip")->Get<UiRect>();
        strip.SetAnchor(position == BannerPosition::Top ? UiRect::Preset::Top : UiRect::Preset::Bottom);
        strip.size = Sizes[static_cast<int>(size)];
        Engine::CallNextFrame([this] { onBannerLoaded(); });
    }

    void SetBannerVisible(bool visible) override {
        if (banner) banner->SetActive(visible);
    }

    void DestroyBanner() override {
        if (banner) banner->DestroyNow();
    }

private:
    static bool IsOn(const std::string& kind) { return PlatformSettings::GetBool("services.ads." + kind); }

    Ref<Object> banner;
};

PerRun<LocalAdNetwork> local;

}  // namespace

AdNetwork& AdNetwork::Get() { return *local; }

}  // namespace talvoran::backends
