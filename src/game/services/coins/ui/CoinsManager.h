#pragma once

#include "engine/animation/Easing.h"
#include "engine/scene/SceneSingle.h"

namespace talvoran {

class Graphic;
class Text;

/// Dims the parts of a button that plays a rewarded ad while none is ready.
void ShowAdReadiness(const List<Ref<Graphic>>& parts, bool ready);
/// Blinks a counter's amount red, unless it is blinking already.
void BlinkShortfall(Component& counter, Ref<Text> amount);

/// The coin counter, with its button that earns a coin by an ad. It also hands a new player the first three.
class CoinsManager : public Component {
public:
    float refreshTime = 1;  ///< seconds between looks at whether an ad is ready
    List<Ref<Graphic>> canvRends;
    Ref<Text> amountTxt;
    Event<> onGotCoins;
    Ref<Object> getCoinButton;
    Ref<Object> coinIcon;
    Easing coinAnimationEase = Easing::QuadraticEaseOut;
    float coinAnimationDuration = 0.5f;  ///< seconds

    void NotEnoughCoins(int missingCoins);
    void GainedCoins(int amount);
    void OnGetCoinsAct();
    /// False when no ad is ready.
    bool ShowRewardedAd();
    void OpenHardCurrencyPopup();
    void SetGetCoinsWithAdsButtonActive(bool active) { getCoinButton->SetActive(active); }
    void UpdateCoinsAmount();
    void UpdateCoinsAmount(int amount);

    static void Describe(Type<CoinsManager>& type);

private:
    void Enabled() override;
    void Disabled() override;
    void CheckIfVideoIsLoaded();
    void FlyCoin();

    bool isCoinGained = false;
};

/// Lets screens reach the scene's coin counter without a reference to it.
class CoinsManagerHolder : public Component, public SceneSingle<CoinsManagerHolder> {
public:
    Ref<talvoran::CoinsManager> coinsManager;

    static Ref<talvoran::CoinsManager> CoinsManager() { return instance->coinsManager; }

    static void Describe(Type<CoinsManagerHolder>& type);

private:
    void Created() override { RegisterIfFirst(); }
};

}  // namespace talvoran
