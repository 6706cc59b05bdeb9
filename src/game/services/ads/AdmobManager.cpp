/*
 * Decides for the game whether an ad may show, then passes full-screen ads to the ads manager and
 * banners straight to the network. It also registers as a filter there, so its rule for first-time
 * players covers interstitials requested elsewhere. The banner has its own counter here: showing
 * and resuming raise it, hiding and pausing lower it. The components at the end turn scene events,
 * such as start, destruction and enabling, into these calls.
 */
#include "game/services/ads/AdmobManager.h"

#include "engine/scene/Type.h"
#include "engine/system/Utf8.h"
#include "game/core/ApplicationUtils.h"
#include "game/missions/tutorial/TutorialProgress.h"
#include "game/profile/ContainerPlayers.h"
#include "game/services/ads/Interruptions.h"
#include "game/services/remote/RemoteConfigManager.h"

namespace talvoran::AD {

using backends::AdNetwork;
using AdType = AdInfo::AdType;

namespace {

// Components also call this while they are being destroyed, when the front may be gone or the game
// may be quitting. An entry whose action is CACHE does nothing.
void ActOn(const AdInfo& ad) {
    const Ref<AdmobManager> front = AdmobManager::Instance();
    if (!front || Corvane::Core::ApplicationUtils::IsQuitting()) return;
    if (ad.adAction == AdInfo::AdAction::SHOW) front->Show(ad);
    if (ad.adAction == AdInfo::AdAction::HIDE) front->Hide(ad);
}

}  // namespace

// The interruption that an interstitial begins has to end on both ways out, closed or failed, so
// both events lead to End.
void AdmobManager::Created() {
    core = Corvane::Ads::AdsManager::Instance();
    core->RegisterInterstitialAdFilter(*this);
    // A failure to show tells nothing of an ad that may be open.
    core->OnAdOpenedEvent.Subscribe(this, [this] { isAdOpened = true; });
    core->OnAdClosedEvent.Subscribe(this, [this] { isAdOpened = false; });
    core->OnInterstitialAdOpenedEvent.Subscribe(this, &Interruptions::Begin);
    core->OnInterstitialAdClosedEvent.Subscribe(this, &Interruptions::End);
    core->OnInterstitialAdShowFailedEvent.Subscribe(this, &Interruptions::End);
    AdNetwork::Get().onBannerLoaded.Subscribe(this, [this] { isBannerLoaded = true; });
}

// The ads manager holds a bare pointer to this filter and would call through it after destruction
// if it stayed registered.
void AdmobManager::Destroying() {
    if (core) core->UnregisterInterstitialAdFilter(*this);
}

bool AdmobManager::CanShowAd() const { return !TutorialProgress::IsPlayerFirstTime(); }

// Rewarded ads skip the first-time rule, since the player asks for them. An interstitial also
// needs enough missions: with a threshold of 3, a player with 2 is refused and one with 3 passes.
// When no player is selected, the mission count is not checked.
bool AdmobManager::IsAdAvailable(const AdInfo& adinfo) const {
    const Ref<Player> player = ContainerPlayers::CurrentSelected();
    switch (adinfo.adType) {
        case AdType::INTERSTITIAL:
            return CanShowAd() && core->InterstitialAdAvailable() &&
                   (!player || player->MissionsPlayed() >= RemoteConfigManager::GetMissionsBeforeInterstitial());
        case AdType::REWARDED_VIDEO: return core->RewardedAdOrFallbackAvailable();
        case AdType::BANNER: return CanShowAd();
        default: return false;
    }
}

// The callback is used for rewarded videos and dropped for other types. If the video is not
// available, it is never called.
void AdmobManager::Show(const AdInfo& adinfo, Callback onRewardedAdRewarded) {
    if (adinfo.adType == AdType::INTERSTITIAL) ShowInterstitial(adinfo);
    if (adinfo.adType == AdType::REWARDED_VIDEO) ShowRewardedVideo(adinfo, std::move(onRewardedAdRewarded));
    if (adinfo.adType == AdType::BANNER) ShowBanner(adinfo);
}

// Passing these checks is no promise of an ad: the ads manager still applies its filters and
// cool-downs.
void AdmobManager::ShowInterstitial(const AdInfo& adinfo) {
    if (IsAdAvailable(adinfo) && Interruptions::MayBegin()) core->ShowInterstitialAd(adinfo.Placement());
}

void AdmobManager::ShowRewardedVideo(const AdInfo& adinfo, Callback onRewardedAdRewarded) {
    if (IsAdAvailable(adinfo)) core->ShowRewardedAd(std::move(onRewardedAdRewarded), adinfo.Placement());
}

void AdmobManager::Hide(const AdInfo& adinfo) {
    if (adinfo.adType == AdType::BANNER) PauseBanner();
}

// An empty list lets every placement through. Otherwise case is ignored and the name may stand
// anywhere in the text, so "menu" is found in "Shop,MainMenu".
bool AdmobManager::IsBannerIncluded(const std::string& bannerPlacement) {
    const std::string list = RemoteConfigManager::GetBannerIncludeList();
    return list.empty() || Utf8::ToLower(list).find(Utf8::ToLower(bannerPlacement)) != std::string::npos;
}

AdNetwork::BannerPosition AdmobManager::GetBannerPosition(const AdInfo& adinfo) {
    return adinfo.position == AdInfo::AdPosition::Top ? AdNetwork::BannerPosition::Top
                                                      : AdNetwork::BannerPosition::Bottom;
}

AdNetwork::BannerSize AdmobManager::GetBannerSize(const AdInfo&) { return AdNetwork::BannerSize::Smart; }

// An ad without a placement skips the include list. A refused banner leaves the counter as it was.
// An accepted one may still stay hidden: after two pauses the counter is -2, and this call brings
// it to -1.
void AdmobManager::ShowBanner(const AdInfo& adinfo) {
    if (!IsAdAvailable(adinfo) || (adinfo.HasPlacement() && !IsBannerIncluded(adinfo.adName))) return;
    ++bannerShowStack;
    if (!isBannerLoaded) AdNetwork::Get().LoadBanner(GetBannerSize(adinfo), GetBannerPosition(adinfo));
    AdNetwork::Get().SetBannerVisible(bannerShowStack > 0);
}

// Hides at once, whatever the counter still says. The counter may go below zero, which records a
// pause made before any banner was shown.
void AdmobManager::PauseBanner() {
    --bannerShowStack;
    AdNetwork::Get().SetBannerVisible(false);
}

// Undoes one pause. If the pause took the counter from 0 to -1, this returns it to 0 and no banner
// appears; from 0 to 1 it does, once one has loaded.
void AdmobManager::ResumeBanner() {
    if (++bannerShowStack > 0 && isBannerLoaded) AdNetwork::Get().SetBannerVisible(true);
}

void AdBehaviour::Describe(Type<AdBehaviour>& type) {
    type.Field<&AdBehaviour::ads>()
        .Field<&AdBehaviour::crvnMessagePref>()
        .Field<&AdBehaviour::androidMessagePref>()
        .Field<&AdBehaviour::usePlatformSpecific>();
}
TALVORAN_COMPONENT(AdBehaviour);

// Runs as a routine because an entry may wait, frame by frame, for an open full-screen ad to
// close. Entries are handled in order, so one that waits also holds back those after it.
Routine AdBehaviour::ActOnAds() {
    if (const Ref<Object> popup = usePlatformSpecific ? androidMessagePref : crvnMessagePref) Instantiate(popup);
    for (const AdInfo& ad : ads) {
        if (ad.executeAtEnd || ad.manual) continue;
        while (ad.waitForIntersClosed && AdmobManager::Instance()->HasAdInterstitialOpened()) co_await NextFrame();
        ActOn(ad);
    }
}

// Nothing can wait at this point, so waitForIntersClosed has no effect on these entries.
void AdBehaviour::Destroying() {
    for (const AdInfo& ad : ads)
        if (ad.executeAtEnd && !ad.manual) ActOn(ad);
}

TALVORAN_COMPONENT(AdBannerPause);

void AdBannerPause::Enabled() { AdmobManager::Instance()->PauseBanner(); }

// Gives back the pause taken in Enabled(). At shutdown the front may be destroyed before this
// component, hence the check.
void AdBannerPause::Disabled() {
    if (AdmobManager::Instance()) AdmobManager::Instance()->ResumeBanner();
}

}  // namespace talvoran::AD
