/*
 * Shows a profile's money and opens the popup that sells more of it. SetPlayer is the one place
 * that binds a profile, and Enabled repeats it for the profile already held, which catches up on
 * changes made while disabled.
 */
#include "game/services/coins/ui/MoneyUi.h"

#include "engine/scene/Type.h"
#include "engine/ui/canvas/Text.h"
#include "game/app/AudioHolder.h"
#include "game/app/Utilities.h"
#include "game/profile/ContainerPlayers.h"
#include "game/services/coins/ui/CoinsManager.h"
#include "game/services/coins/ui/CurrencyPopups.h"

namespace talvoran {

void MoneyUi::Describe(Type<MoneyUi>& type) {
    type.Field<&MoneyUi::_text>()
        .Field<&MoneyUi::_coinsManager>()
        .Operation("ShowGetMoreMoney", &MoneyUi::ShowGetMoreMoney)
        .Operation("BlinkMoney", &MoneyUi::BlinkMoney);
}
TALVORAN_COMPONENT(MoneyUi);

void MoneyUi::Started() {
    // Falls back to the selected profile only when no one has set another before the start.
    if (!_player) SetPlayer(ContainerPlayers::CurrentSelected());
}

void MoneyUi::Disabled() {
    if (_player) _player->OnScoreChanged.Unsubscribe(this);
}

void MoneyUi::SetPlayer(Ref<Player> player) {
    // Unsubscribing first also covers being given the same profile again, which would otherwise be
    // subscribed twice.
    if (_player) _player->OnScoreChanged.Unsubscribe(this);
    _player = player;
    UpdateMoneyAmount(player ? player->Score() : 0);
    if (player) player->OnScoreChanged.Subscribe(this, &MoneyUi::UpdateMoneyAmount);
}

void MoneyUi::UpdateMoneyAmount(int amount) { _text->text = ToGameCurrencyString(amount); }

void MoneyUi::ShowNotEnoughMoney(int missingAmount) {
    SoftCurrencyPopupController::Show(_coinsManager, missingAmount);
    AudioHolder::Denied();
    BlinkMoney();
}

void MoneyUi::ShowGetMoreMoney() {
    SoftCurrencyPopupController::Show(_coinsManager, 0);
    AudioHolder::Click();
}

void MoneyUi::BlinkMoney() { BlinkShortfall(*this, _text); }

}  // namespace talvoran
