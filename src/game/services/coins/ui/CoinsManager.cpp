/*
 * Drives the on-screen coin counter and the button that plays a rewarded ad. While enabled, the
 * counter listens to two sources: the wallet, whose changes rewrite the number, and the ads
 * manager, whose reward starts the sound, the flying coin and onGotCoins. A repeating call keeps
 * the button's dimming in step with the ad's readiness. Whatever Enabled subscribes or schedules,
 * Disabled has to undo.
 */
#include "game/services/coins/ui/CoinsManager.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Type.h"
#include "engine/system/Format.h"
#include "engine/ui/canvas/Text.h"
#include "game/app/AudioHolder.h"
#include "game/app/Utilities.h"
#include "game/localization/Localization.h"
#include "game/menus/kit/WindowMessage.h"
#include "game/missions/tutorial/TutorialProgress.h"
#include "game/services/ConnectionChecker.h"
#include "game/services/ads/RewardedADsManager.h"
#include "game/services/coins/ZarvelIAP.h"
#include "game/services/coins/ui/CurrencyPopups.h"

namespace talvoran {

namespace {

constexpr int StarterCoins = 3;

}  // namespace

void ShowAdReadiness(const List<Ref<Graphic>>& parts, bool ready) {
    for (const Ref<Graphic>& part : parts) part->tint.a = ready ? 1 : 0.4f;
}

void BlinkShortfall(Component& counter, Ref<Text> amount) {
    // The routine's name is the guard. It is looked up on the counter passed in, so separate
    // counters blink independently of one another.
    if (!counter.IsRoutineRunning("BlinkMoney")) counter.StartRoutine("BlinkMoney", BlinkRoutine(amount, {1, 0, 0, 1}));
}

void CoinsManager::Describe(Type<CoinsManager>& type) {
    type.Field<&CoinsManager::refreshTime>()
        .Field<&CoinsManager::canvRends>()
        .Field<&CoinsManager::amountTxt>()
        .Field<&CoinsManager::onGotCoins>()
        .Field<&CoinsManager::getCoinButton>()
        .Field<&CoinsManager::coinIcon>()
        .Field<&CoinsManager::coinAnimationEase>()
        .Field<&CoinsManager::coinAnimationDuration>()
        .Operation("OnGetCoinsAct", &CoinsManager::OnGetCoinsAct)
        .Operation("OpenHardCurrencyPopup", &CoinsManager::OpenHardCurrencyPopup)
        .Operation("SetGetCoinsWithAdsButtonActive", &CoinsManager::SetGetCoinsWithAdsButtonActive);
}
TALVORAN_COMPONENT(CoinsManager);

void CoinsManager::Enabled() {
    const auto rewards = AD::RewardedADsManager::Instance();
    // Without an ads manager the whole counter hides itself, and nothing has been subscribed yet
    // that would need undoing.
    if (!rewards) return Owner().SetActive(false);
    // The order of the conditions matters: the flag flips only once the player is known to be new
    // and without coins. It lives in this component, so one instance grants the coins at most
    // once. The grant comes before the wallet subscription, and the UpdateCoinsAmount call below
    // is what puts it on screen.
    if (TutorialProgress::IsPlayerFirstTime() && ZarvelIAP::Instance().GetCoinAmount() == 0 &&
        !std::exchange(isCoinGained, true))
        ZarvelIAP::Instance().GiveCoins(StarterCoins);
    rewards->OnGotReward.Subscribe(this, &CoinsManager::GainedCoins);
    CallEvery("CheckIfVideoIsLoaded", 0, refreshTime, [this] { CheckIfVideoIsLoaded(); });
    UpdateCoinsAmount();
    ZV_IAP::ZarvelIAPInventory::Instance().OnCoinsChanged.Subscribe(this,
                                                                    [this](int amount) { UpdateCoinsAmount(amount); });
}

void CoinsManager::Disabled() {
    CancelCalls("CheckIfVideoIsLoaded");
    // The ads manager may be gone by now, so it is looked up again and not assumed.
    if (const auto rewards = AD::RewardedADsManager::Instance()) rewards->OnGotReward.Unsubscribe(this);
    ZV_IAP::ZarvelIAPInventory::Instance().OnCoinsChanged.Unsubscribe(this);
}

void CoinsManager::CheckIfVideoIsLoaded() {
    ShowAdReadiness(canvRends, AD::RewardedADsManager::Instance()->IsLoaded());
}

void CoinsManager::UpdateCoinsAmount() { UpdateCoinsAmount(ZarvelIAP::Instance().GetCoinAmount()); }

void CoinsManager::UpdateCoinsAmount(int amount) { amountTxt->text = ToText(amount); }

void CoinsManager::OnGetCoinsAct() {
    const bool connected = ConnectionChecker::IsConnected();
    if (connected && ShowRewardedAd()) return;
    WindowMessage::Instance().Show(connected ? Localization::GlobalStr("GP_OFFLINE") : " ",
                                   Localization::GlobalStr("NO_REWARD_VIDEO_LOADED"), nullptr);
    // Between timed looks the button can still appear ready, so a failed try refreshes it at once.
    if (connected) CheckIfVideoIsLoaded();
}

bool CoinsManager::ShowRewardedAd() {
    const auto rewards = AD::RewardedADsManager::Instance();
    if (!rewards->IsLoaded()) return false;
    rewards->Show();
    return true;
}

// Adds nothing to the wallet and ignores the amount it is given; the number shown is read back
// from the wallet.
void CoinsManager::GainedCoins(int) {
    AudioHolder::Cash();
    FlyCoin();
    UpdateCoinsAmount();
    CheckIfVideoIsLoaded();
    onGotCoins();
}

void CoinsManager::FlyCoin() {
    const Ref<Object> coin = Instantiate(coinIcon, getCoinButton);
    const Ref<UiRect> area = coin->Get<UiRect>();
    area->SetAnchor(UiRect::Preset::Center);
    area->position = {};
    const Placement button = UiRect::PlacementOf(*getCoinButton);
    // The icon's centre is taken to the screen and then back into the button's own space. The coin
    // is anchored to the button's centre, so that centre is subtracted. If the icon lands at (120,
    // 40) there and the button's rect is centred on (20, 0), the coin flies to (100, 40).
    const Vec2 goal = button.toScreen.Undo(UiRect::PlacementOf(*coinIcon).ScreenRect().Center()) - button.rect.Center();
    Tween::Between(coin, Vec2(), goal, coinAnimationDuration, [area](Vec2 place) { area->position = place; })
        .SetEase(coinAnimationEase)
        .OnComplete([coin] { coin->Destroy(); });
}

void CoinsManager::NotEnoughCoins(int missingCoins) {
    HardCurrencyPopupController::Show(missingCoins, nullptr, true);
    BlinkShortfall(*this, amountTxt);
}

// Zero missing selects the "get more" headline and the click sound, where NotEnoughCoins with 1 or
// more gets the shortfall and the denied sound.
void CoinsManager::OpenHardCurrencyPopup() { HardCurrencyPopupController::Show(0, nullptr, true); }

void CoinsManagerHolder::Describe(Type<CoinsManagerHolder>& type) { type.Field<&CoinsManagerHolder::coinsManager>(); }
TALVORAN_COMPONENT(CoinsManagerHolder);

}  // namespace talvoran
