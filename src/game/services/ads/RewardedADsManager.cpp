/*
 * Pays a coin when a rewarded ad calls back, and announces the gain separately: the callback
 * credits and records the amount, and Frame raises the event once somebody listens. The starter
 * component hands over the placement after its delay, and until then Show does nothing.
 */
#include "game/services/ads/RewardedADsManager.h"

#include "engine/scene/Type.h"
#include "game/services/ads/AdmobManager.h"
#include "game/services/coins/ZarvelIAP.h"

namespace talvoran::AD {

Ref<RewardedADsManager> RewardedADsManager::Instance() {
    // When the object cannot be made the result is null, and the next call tries again.
    if (!instance)
        if (const Ref<Object> object = Corvane::Core::CreatePersistentObject("RewardManager"))
            instance = object->Add<RewardedADsManager>();
    return instance;
}

void RewardedADsManager::Setup(const AdInfo& placement) {
    adinfo = placement;
    AdmobManager::Instance()->Cache(placement);
}

bool RewardedADsManager::IsLoaded() const { return adinfo && AdmobManager::Instance()->IsAdAvailable(*adinfo); }

void RewardedADsManager::Show() {
    if (adinfo) AdmobManager::Instance()->Show(*adinfo, [this] { OnReward(); });
}

void RewardedADsManager::OnReward() {
    ZarvelIAP::Instance().GiveCoins(RewardAmount);
    newCoinsRewarded = RewardAmount;
}

void RewardedADsManager::Frame() {
    // The exchange zeroes the amount before the listeners run, so one gain is not announced twice.
    if (newCoinsRewarded > 0 && !OnGotReward.IsEmpty()) OnGotReward(std::exchange(newCoinsRewarded, 0));
}

void RewardedADsStarter::Describe(Type<RewardedADsStarter>& type) {
    type.Field<&RewardedADsStarter::adinfo>().Field<&RewardedADsStarter::waitTime>();
}
TALVORAN_COMPONENT(RewardedADsStarter);

void RewardedADsStarter::Started() {
    CallAfter("Setup", waitTime, [this] { RewardedADsManager::Instance()->Setup(adinfo); });
}

}  // namespace talvoran::AD
