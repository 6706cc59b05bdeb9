#pragma once

#include "game/menus/kit/BackButton.h"

namespace talvoran {

class Button;
class CoinsManager;
class Text;

/// Offers a coin for watching an ad. Each showing makes a popup of its own, which the coin closes.
class HardCurrencyPopupController : public ABackButtonHandler {
public:
    Ref<Text> _missingCoinsAmountText;
    Ref<Button> _rewardedAdButton;
    Event<> OnClose;

    /// With no coins missing it simply offers more.
    static void Show(int missingCoins, Callback onClose, bool playSound);
    void WatchRewardedVideo();
    void Back();
    void Close() { Owner().Destroy(); }
    void HandleBackButton() override { Back(); }

    static void Describe(Type<HardCurrencyPopupController>& type);

private:
    void OnActivated() override;
    void OnDeactivated() override;
};

/// Changes coins into money. Each showing makes a popup of its own.
class SoftCurrencyPopupController : public ABackButtonHandler {
public:
    static constexpr int _hardCurrencyValue = 100'000;  ///< money for one coin

    Ref<Text> _missingMoneyAmountText;
    Ref<Text> _moneyToBuyValueText;
    Ref<Text> _hardCurrencyValueText;

    /// Offers enough coins' worth to cover `amount`, or one coin's when nothing is missing.
    static void Show(Ref<CoinsManager> coinsManager, int amount);
    void Buy();
    void Back();
    void Close() { Owner().Destroy(); }
    void HandleBackButton() override { Back(); }

    static void Describe(Type<SoftCurrencyPopupController>& type);

private:
    void Offer(int missing);

    Ref<CoinsManager> coins;
    int _hardCurrencyToSpend = 0;
    int _softCurrencyToBuy = 0;
};

}  // namespace talvoran
