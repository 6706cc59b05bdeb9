/*
 * Runs two popups: one offers a coin for an ad, the other sells money for coins. Each static Show
 * instantiates a prefab, fills in its texts and leaves it to destroy itself. They connect through
 * CoinsManager: when a money purchase finds too few coins, the counter is told the shortfall and
 * opens the coin popup in turn.
 */
#include "game/services/coins/ui/CurrencyPopups.h"

#include "engine/scene/Type.h"
#include "engine/system/Format.h"
#include "engine/ui/canvas/Button.h"
#include "engine/ui/canvas/Text.h"
#include "game/app/AudioHolder.h"
#include "game/app/Utilities.h"
#include "game/localization/Localization.h"
#include "game/profile/ContainerPlayers.h"
#include "game/services/ads/RewardedADsManager.h"
#include "game/services/coins/ZarvelIAP.h"
#include "game/services/coins/ui/CoinsManager.h"

namespace talvoran {

namespace {

std::string Headline(int missing, const std::string& missingText) {
    return missing < 1 ? Localization::GlobalStr("GET_MORE")
                       : Format(Localization::GlobalStr("MISSING_MONEY"), missingText);
}

}  // namespace

void HardCurrencyPopupController::Describe(Type<HardCurrencyPopupController>& type) {
    type.Field<&HardCurrencyPopupController::_missingCoinsAmountText>()
        .Field<&HardCurrencyPopupController::_rewardedAdButton>()
        .Operation("WatchRewardedVideo", &HardCurrencyPopupController::WatchRewardedVideo)
        .Operation("Back", &HardCurrencyPopupController::Back)
        .Operation("Close", &HardCurrencyPopupController::Close);
}
TALVORAN_COMPONENT(HardCurrencyPopupController);

void HardCurrencyPopupController::Show(int missingCoins, Callback onClose, bool playSound) {
    const auto popup = Instantiate(LoadResource("BuyHardCurrencyPopup"))->Get<HardCurrencyPopupController>();
    if (!popup) return;
    // OnClose is raised by OnDeactivated and not by Close itself, so the callback also runs when
    // the popup is deactivated in some other way.
    if (onClose) popup->OnClose.Subscribe(std::move(onClose));
    popup->_missingCoinsAmountText->text = Headline(missingCoins, ToText(missingCoins));
    if (!playSound) return;
    if (missingCoins < 1)
        AudioHolder::Click();
    else
        AudioHolder::Denied();
}

void HardCurrencyPopupController::OnActivated() {
    ABackButtonHandler::OnActivated();
    const auto rewards = AD::RewardedADsManager::Instance();
    // Readiness is read once, on activation; the button does not follow later changes.
    _rewardedAdButton->interactable = rewards && rewards->IsLoaded();
    // This is the event the coin counter listens to as well, so a reward closes the popup no
    // matter which button started the ad.
    if (rewards) rewards->OnGotReward.Subscribe(this, [this](int) { Close(); });
}

void HardCurrencyPopupController::OnDeactivated() {
    ABackButtonHandler::OnDeactivated();
    if (const auto rewards = AD::RewardedADsManager::Instance()) rewards->OnGotReward.Unsubscribe(this);
    OnClose();
}

void HardCurrencyPopupController::WatchRewardedVideo() { AD::RewardedADsManager::Instance()->Show(); }

void HardCurrencyPopupController::Back() {
    AudioHolder::Cancel();
    Close();
}

void SoftCurrencyPopupController::Describe(Type<SoftCurrencyPopupController>& type) {
    type.Field<&SoftCurrencyPopupController::_missingMoneyAmountText>()
        .Field<&SoftCurrencyPopupController::_moneyToBuyValueText>()
        .Field<&SoftCurrencyPopupController::_hardCurrencyValueText>()
        .Operation("Buy", &SoftCurrencyPopupController::Buy)
        .Operation("Back", &SoftCurrencyPopupController::Back)
        .Operation("Close", &SoftCurrencyPopupController::Close);
}
TALVORAN_COMPONENT(SoftCurrencyPopupController);

void SoftCurrencyPopupController::Show(Ref<CoinsManager> coinsManager, int amount) {
    const auto popup = Instantiate(LoadResource("BuySoftCurrencyPopup"))->Get<SoftCurrencyPopupController>();
    if (!popup) return;
    popup->coins = coinsManager;
    popup->Offer(amount);
}

void SoftCurrencyPopupController::Offer(int missing) {
    // Rounds up, because coins are whole and must cover the gap: 250,000 missing is 2.5 coins, so
    // 3 are asked and 300,000 money is given. The division is done in double, as an int division
    // would cut 2.5 to 2. With nothing missing the floor of 1 makes it one coin for 100,000.
    _hardCurrencyToSpend = std::max(1, CeilToInt(static_cast<double>(missing) / _hardCurrencyValue));
    // As an int, this product would overflow from 21,475 coins on.
    _softCurrencyToBuy = ToInt(static_cast<double>(_hardCurrencyToSpend) * _hardCurrencyValue);
    _missingMoneyAmountText->text = Headline(missing, ToGameCurrencyString(missing));
    _hardCurrencyValueText->text = ToText(_hardCurrencyToSpend);
    _moneyToBuyValueText->text = ToGameCurrencyString(_softCurrencyToBuy);
}

void SoftCurrencyPopupController::Buy() {
    // The coins are taken and their file written before any money is added, and the profile is
    // saved after that. Nothing is taken when the wallet holds too little.
    if (ZarvelIAP::Instance().TryTakeCoins(_hardCurrencyToSpend)) {
        ContainerPlayers::CurrentSelected()->AddScore(_softCurrencyToBuy);
        Player::Save();
        AudioHolder::Cash();
    } else {
        // With a price of 3 and 1 coin in the wallet, 2 is reported. This popup closes either way,
        // which leaves the coin popup as the one to answer.
        coins->NotEnoughCoins(_hardCurrencyToSpend - ZarvelIAP::Instance().GetCoinAmount());
    }
    Close();
}

void SoftCurrencyPopupController::Back() {
    AudioHolder::Cancel();
    Close();
}

}  // namespace talvoran
