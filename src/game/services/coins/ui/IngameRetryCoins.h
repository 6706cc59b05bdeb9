#pragma once

#include "engine/animation/Tween.h"
#include "game/menus/kit/BackButton.h"
#include "game/services/ads/AdInfo.h"

namespace talvoran {

class CanvasGroup;
class CoinsManager;
class Graphic;
class Text;

/// What a player who has lost the aircraft can do: go on for coins or an ad, skip the mission, restart it, or give up.
/// A panel with a countdown comes first and offers only to go on. The back key gives up.
class IngameRetryCoins : public ABackButtonHandler {
public:
    Ref<Object> skipObj;
    Ref<Object> buttonRestore;
    List<Ref<Text>> restoreAmntTxt;
    Ref<Text> skipAmntTxt;
    Ref<CoinsManager> coinsManagerTimer, coinsManagerFinal;
    Ref<Object> timerPanel, finalPanel;
    List<Ref<Graphic>> adButtonCanvasRenderers;
    float adButtonRefreshDelay = 1;  ///< seconds
    AD::AdInfo continueRewardedAdInfo;
    AD::AdInfo noContinueInterstitialAdInfo;
    Ref<CanvasGroup> canvasGroup;
    float fadeAnimationDelay = 1.5f;     ///< seconds
    float fadeAnimationDuration = 0.5f;  ///< seconds

    /// Made from the resource "IngameRetryCoins" at its first use in a scene.
    static IngameRetryCoins& Instance();
    static bool IsOpen() { return instance && instance->IsRunning(); }

    /// Without `confirmed_retry` there is no going on.
    void Show(bool show_skip, Callback confirmed_retry, Callback denied_retry, Callback skip, Callback restart,
              bool animated);
    /// Closes the offer without a choice; an ad that pays afterwards restores nothing.
    void Withdraw();
    void ShowTimer();
    void ShowFinalPanel();
    void BuyAct();
    void VideoAct();
    void SkipAct();
    void RestartAct() { Choose(_restart); }
    void DidntBuy() { Choose(_denied); }
    void ConfirmedBuy() { Choose(_confirmed); }
    void ConfirmedSkip() { Choose(_skip); }
    void HandleBackButton() override { DidntBuy(); }

    static void Describe(Type<IngameRetryCoins>& type);

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void Choose(Callback action);
    /// Asks for the shortfall when the coins do not suffice.
    bool Pay(int cost);

    static inline Ref<IngameRetryCoins> instance;
    int restoreCost = 1, skipCost = 1;
    Callback _confirmed, _denied, _skip, _restart;
    bool _hasInteractedWithContinueButtons = false;
    Tween fade;
};

}  // namespace talvoran
