/*
 * Runs the offer shown after a lost aircraft. Show stores four callbacks and the mission's prices,
 * activates the object and picks the timer panel or the final one. The buttons then pay with coins
 * or an ad and end in Choose, which closes the offer and runs the matching callback. A flag
 * remembers whether the player tried to continue, and it decides about the interstitial on the
 * final panel.
 */
#include "game/services/coins/ui/IngameRetryCoins.h"

#include "engine/scene/Type.h"
#include "engine/system/Format.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Text.h"
#include "game/localization/Localization.h"
#include "game/menus/kit/WindowMessage.h"
#include "game/missions/MissionManager.h"
#include "game/services/ads/AdmobManager.h"
#include "game/services/coins/ZarvelIAP.h"
#include "game/services/coins/ui/CoinsManager.h"

namespace talvoran {

void IngameRetryCoins::Describe(Type<IngameRetryCoins>& type) {
    type.Field<&IngameRetryCoins::skipObj>()
        .Field<&IngameRetryCoins::buttonRestore>()
        .Field<&IngameRetryCoins::restoreAmntTxt>()
        .Field<&IngameRetryCoins::skipAmntTxt>()
        .Field<&IngameRetryCoins::coinsManagerTimer>()
        .Field<&IngameRetryCoins::coinsManagerFinal>()
        .Field<&IngameRetryCoins::timerPanel>()
        .Field<&IngameRetryCoins::finalPanel>()
        .Field<&IngameRetryCoins::adButtonCanvasRenderers>()
        .Field<&IngameRetryCoins::adButtonRefreshDelay>()
        .Field<&IngameRetryCoins::continueRewardedAdInfo>()
        .Field<&IngameRetryCoins::noContinueInterstitialAdInfo>()
        .Field<&IngameRetryCoins::canvasGroup>()
        .Field<&IngameRetryCoins::fadeAnimationDelay>()
        .Field<&IngameRetryCoins::fadeAnimationDuration>()
        .Operation("ShowTimer", &IngameRetryCoins::ShowTimer)
        .Operation("ShowFinalPanel", &IngameRetryCoins::ShowFinalPanel)
        .Operation("BuyAct", &IngameRetryCoins::BuyAct)
        .Operation("VideoAct", &IngameRetryCoins::VideoAct)
        .Operation("SkipAct", &IngameRetryCoins::SkipAct)
        .Operation("RestartAct", &IngameRetryCoins::RestartAct)
        .Operation("DidntBuy", &IngameRetryCoins::DidntBuy);
}
TALVORAN_COMPONENT(IngameRetryCoins);

IngameRetryCoins& IngameRetryCoins::Instance() {
    // The reference is static and outlives the object it points to, so it is tested on each call
    // and a new object is made when it is empty.
    if (!instance) instance = Instantiate(LoadResource("IngameRetryCoins"))->Get<IngameRetryCoins>();
    return *instance;
}

void IngameRetryCoins::OnActivated() {
    ABackButtonHandler::OnActivated();
    _hasInteractedWithContinueButtons = false;
    AD::AdmobManager::Instance()->Cache(continueRewardedAdInfo);
    CallEvery("CheckIfVideoIsLoaded", 0, adButtonRefreshDelay, [this] {
        ShowAdReadiness(adButtonCanvasRenderers, AD::AdmobManager::Instance()->IsAdAvailable(continueRewardedAdInfo));
    });
}

void IngameRetryCoins::OnDeactivated() {
    ABackButtonHandler::OnDeactivated();
    CancelCalls("CheckIfVideoIsLoaded");
}

void IngameRetryCoins::Show(bool show_skip, Callback confirmed_retry, Callback denied_retry, Callback skip,
                            Callback restart, bool animated) {
    // Needs a mission manager and a current mission; neither is checked.
    const Mission& mission = *MissionManager::Instance()->CurrentMission();
    restoreCost = mission.restoreCost;
    skipCost = mission.skipCost;
    _confirmed = std::move(confirmed_retry);
    _denied = std::move(denied_retry);
    _skip = std::move(skip);
    _restart = std::move(restart);
    for (const Ref<Text>& label : restoreAmntTxt) label->text = ToText(restoreCost);
    skipAmntTxt->text = ToText(skipCost);
    // A skip price of 0 hides the skip button even when the caller allows skipping.
    skipObj->SetActive(show_skip && skipCost > 0);
    // Activation has to come before a panel is chosen: it clears the interaction flag, which
    // ShowFinalPanel reads. The other way round, a flag left from the last offer could hold back
    // the interstitial.
    Owner().SetActive(true);
    buttonRestore->SetActive(_confirmed != nullptr);
    if (_confirmed)
        ShowTimer();
    else
        ShowFinalPanel();

    // A fade still running from an earlier Show would keep overwriting the alpha set below.
    fade.Kill();
    canvasGroup->alpha = animated ? 0 : 1;
    if (animated)
        fade =
            Tween::Between(this, 0.f, 1.f, fadeAnimationDuration, [this](float alpha) { canvasGroup->alpha = alpha; })
                .SetDelay(fadeAnimationDelay)
                .SetEase(Easing::Linear);
}

void IngameRetryCoins::ShowTimer() {
    timerPanel->SetActive(true);
    finalPanel->SetActive(false);
}

void IngameRetryCoins::ShowFinalPanel() {
    timerPanel->SetActive(false);
    finalPanel->SetActive(true);
    // The interstitial is for players who tried neither coins nor the ad. An offer that opens
    // straight on this panel shows it too.
    if (!_hasInteractedWithContinueButtons) AD::AdmobManager::Instance()->Show(noContinueInterstitialAdInfo);
}

bool IngameRetryCoins::Pay(int cost) {
    // On failure the counter of the panel in view is told, since only a running one can be seen to
    // blink. With a cost of 5 and 2 coins it reports 3.
    if (ZarvelIAP::Instance().TryTakeCoins(cost)) return true;
    (coinsManagerTimer->IsRunning() ? coinsManagerTimer : coinsManagerFinal)
        ->NotEnoughCoins(cost - ZarvelIAP::Instance().GetCoinAmount());
    return false;
}

void IngameRetryCoins::BuyAct() {
    // Set before paying, so an attempt that fails for lack of coins counts as well.
    _hasInteractedWithContinueButtons = true;
    if (Pay(restoreCost)) ConfirmedBuy();
}

void IngameRetryCoins::VideoAct() {
    _hasInteractedWithContinueButtons = true;
    const auto ads = AD::AdmobManager::Instance();
    if (!ads->IsAdAvailable(continueRewardedAdInfo))
        return WindowMessage::Instance().Show("", Localization::GlobalStr("NO_REWARD_VIDEO_LOADED"), nullptr);
    // The ad can outlast this object, so the callback holds a reference and tests it. If the offer
    // was withdrawn meanwhile, _confirmed is empty and Choose runs nothing.
    ads->Show(continueRewardedAdInfo, [self = Ref(*this)] {
        if (self) self->ConfirmedBuy();
    });
}

void IngameRetryCoins::SkipAct() {
    if (Pay(skipCost)) ConfirmedSkip();
}

void IngameRetryCoins::Withdraw() {
    _confirmed = _denied = _skip = _restart = nullptr;
    Owner().SetActive(false);
}

// The callback is taken by value because Withdraw empties the member it came from; by reference it
// would be gone before the call. Closing comes first so that an action which calls Show again is
// not closed straight afterwards.
void IngameRetryCoins::Choose(Callback action) {
    Withdraw();
    if (action) action();
}

}  // namespace talvoran
