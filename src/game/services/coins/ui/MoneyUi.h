#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

class CoinsManager;
class Player;
class Text;

/// The money counter of a profile, by default the current one.
class MoneyUi : public Component {
public:
    Ref<Text> _text;
    Ref<CoinsManager> _coinsManager;  ///< blinks when the money popup runs short of coins

    void SetPlayer(Ref<Player> player);
    void ShowNotEnoughMoney(int missingAmount);
    void ShowGetMoreMoney();
    void BlinkMoney();

    static void Describe(Type<MoneyUi>& type);

private:
    void Enabled() override { SetPlayer(_player); }
    void Disabled() override;
    void Started() override;
    void UpdateMoneyAmount(int amount);

    Ref<Player> _player;
};

}  // namespace talvoran
