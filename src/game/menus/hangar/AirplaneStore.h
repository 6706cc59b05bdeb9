#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/SceneSingle.h"

namespace talvoran {

class AirplaneMetadata;
class AirplaneStatsPanel;
class BlackFridayTag;
class CoinsManager;
class MoneyUi;
class NewContentWindow;
class SelectRentBuyButton;

/// Where the player looks through the aircraft, which the lift brings up one by one, and selects, buys or rents one.
class AirplaneStore : public Component, public SceneSingle<AirplaneStore> {
public:
    enum class StoreState { CLOSED, SELLING, ALERTING };

    Ref<Object> hangarObj;  ///< with the lift's clips "down" and "up"
    Ref<Object> planeSpot;
    Ref<Object> mainCanvas;
    Ref<SelectRentBuyButton> selectRentBuyButton;
    Ref<NewContentWindow> planeLockedWindow;
    Ref<AirplaneStatsPanel> statsPanel;
    Ref<CoinsManager> _coinsManager;
    Ref<MoneyUi> _moneyUi;
    /// On the action button while a sale that the remote values set cuts the prices in money.
    Ref<BlackFridayTag> saleTag;
    Event<> onShowStats, onHideStats;

    void ShowStore();
    void Back();
    void ShowMissionBriefing();
    void Hide();
    void BackFromStore();
    /// For the time of a preview.
    void HideMainCanvas();
    void ShowMainCanvas();

    /// Shows the aircraft at a pack index.
    void SelectedPlane(int idx);
    /// The same at once, without the lift.
    void InstantiatePlane(int idx);
    void ShowStatus();
    void HideStatus();
    void UpdateStatus();

    /// Confirms the aircraft shown, and goes on to its weapons.
    void Selected();
    void CheckBuy();
    void CheckRent();

    /// Explains that the mission does not accept the aircraft.
    void PlaneNoRequirement(int idx);
    /// Lists the missions that unlock the aircraft.
    void PlaneUnavailable(int idx);
    void BackFromPlaneLockedWindow();

    static void Describe(Type<AirplaneStore>& type);

private:
    void Created() override { (void)RegisterOrDestroy(); }
    void Started() override;
    void Close();
    void Buy();
    /// Of the aircraft shown, after the sale.
    int Price() const;
    void ShowLockedWindow(const std::string& text);
    void DisableCenterButtonsTemp() { StartRoutine("DisableTemp", DisableTemp()); }
    void MoveLift(std::string_view clip);
    /// Until the lift has ended its present move.
    Wait LiftArrival() const;
    Routine ShowPlane();
    Routine Hiding();
    Routine DisableTemp();
    Routine Selecting();

    StoreState state = StoreState::CLOSED;
    int selectedIndx = -1;
    Ref<AirplaneMetadata> selected;
    Ref<Object> instantiated;
    float liftArrivesAt = 0;  ///< game time
    bool showStatus = false;
    bool showMainCanvas = true;
};

}  // namespace talvoran
