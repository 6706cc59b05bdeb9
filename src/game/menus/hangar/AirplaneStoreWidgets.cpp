/*
 * Fills the store's widgets from an aircraft's metadata and turns clicks on its one button into
 * events. AirplaneStatsPanel::Setup() hands five values to its bars, each with the matching range
 * from PlaneManager's aggregator. SelectRentBuyButton remembers the last offer made through its
 * Setup methods, and that offer decides which event a click fires. BlackFridayTag writes its
 * discount text separately from its placement, so a caller sets both.
 */
#include "game/menus/hangar/AirplaneStoreWidgets.h"

#include "engine/render/Texture.h"
#include "engine/scene/Type.h"
#include "engine/system/Format.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Slider.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/canvas/UiRect.h"
#include "game/content/AirplaneMetadata.h"
#include "game/core/Units.h"
#include "game/flight/PlaneManager.h"
#include "game/localization/Localization.h"
#include "game/menus/widgets/ScrollingInfoText.h"

namespace talvoran {

void AirplaneStatsBar::Describe(Type<AirplaneStatsBar>& type) {
    type.Field<&AirplaneStatsBar::ValueText>().Field<&AirplaneStatsBar::ValueSlider>();
}
TALVORAN_COMPONENT(AirplaneStatsBar);

// The plain number serves as the label here; the other overload takes a label that may differ from
// the value behind the slider.
void AirplaneStatsBar::Setup(float value, const FloatRange& barRange) { Setup(ToText(value), value, barRange); }

void AirplaneStatsBar::Setup(const std::string& text, float value, const FloatRange& barRange) {
    ValueText->text = text;
    // The slider shows where the value lies within the range: 150 in a range from 100 to 300 gives
    // (150 - 100) / (300 - 100) = 0.25.
    ValueSlider->SetValue(barRange.InverseLerp(value));
}

void AirplaneStatsPanel::Describe(Type<AirplaneStatsPanel>& type) {
    type.Field<&AirplaneStatsPanel::_airplaneNameText>()
        .Field<&AirplaneStatsPanel::_fullDescriptionText>()
        .Field<&AirplaneStatsPanel::_scrollingDescription>()
        .Field<&AirplaneStatsPanel::_topSpeedBar>()
        .Field<&AirplaneStatsPanel::_cruiseSpeedBar>()
        .Field<&AirplaneStatsPanel::_agilityBar>()
        .Field<&AirplaneStatsPanel::_defenseBar>()
        .Field<&AirplaneStatsPanel::_weaponsBar>();
}
TALVORAN_COMPONENT(AirplaneStatsPanel);

void AirplaneStatsPanel::Setup(const AirplaneMetadata& airplane) {
    // The name text is optional. The description texts and the five bars are dereferenced without
    // a test, so they have to be set.
    if (_airplaneNameText) _airplaneNameText->text = airplane.pName;
    _fullDescriptionText->text = airplane.Description();
    _scrollingDescription->SetText(airplane.Description());
    const PlaneStatsAggregator& ranges = PlaneManager::Instance()->StatsAggregator;
    _topSpeedBar->Setup(airplane.TopSpeedDescription(), airplane.boostSpeed, ranges.BoostSpeedRange);
    // Only the label is converted to knots. The slider compares the unconverted speed with
    // SpeedRange, so both must stay in the same unit.
    _cruiseSpeedBar->Setup(Format(Localization::GlobalStr("HANG_KNOTS"), Knots(airplane.speed)), airplane.speed,
                           ranges.SpeedRange);
    _agilityBar->Setup(airplane.agility, ranges.AgilityRange);
    _defenseBar->Setup(airplane.defense, ranges.DefenseRange);
    _weaponsBar->Setup(float(airplane.WeaponScore()), ranges.WeaponScoreRange);
}

void SelectRentBuyButton::Describe(Type<SelectRentBuyButton>& type) {
    type.Field<&SelectRentBuyButton::_selectGroup>()
        .Field<&SelectRentBuyButton::_rentGroup>()
        .Field<&SelectRentBuyButton::_buyWithCurrencyGroup>()
        .Field<&SelectRentBuyButton::_backgroundImage>()
        .Field<&SelectRentBuyButton::_rentPriceText>()
        .Field<&SelectRentBuyButton::_buyCurrencyPriceText>()
        .Field<&SelectRentBuyButton::SelectBackground>()
        .Field<&SelectRentBuyButton::RentBackground>()
        .Field<&SelectRentBuyButton::BuyBackground>()
        .Field<&SelectRentBuyButton::OnSelected>()
        .Field<&SelectRentBuyButton::OnRent>()
        .Field<&SelectRentBuyButton::OnBuy>()
        .Operation("OnButtonClicked", &SelectRentBuyButton::OnButtonClicked);
}
TALVORAN_COMPONENT(SelectRentBuyButton);

void SelectRentBuyButton::SetupWithRent(int price) {
    Offer(ClickAction::Rent, RentBackground);
    _rentPriceText->text = ToText(price);
}

void SelectRentBuyButton::SetupWithBuyCurrency(int price) {
    Offer(ClickAction::Buy, BuyBackground);
    _buyCurrencyPriceText->text = ToGameCurrencyString(price);
}

// Switches all three groups on each call, so the group of an earlier offer never stays visible
// beside the new one. The price texts are left to the callers.
void SelectRentBuyButton::Offer(ClickAction action, const Asset<Texture>& background) {
    _clickAction = action;
    _selectGroup->SetActive(action == ClickAction::Select);
    _rentGroup->SetActive(action == ClickAction::Rent);
    _buyWithCurrencyGroup->SetActive(action == ClickAction::Buy);
    _backgroundImage->picture = background;
}

// Fires the event of the latest offer. Before any Setup call the action is None and a click does
// nothing.
void SelectRentBuyButton::OnButtonClicked() {
    switch (_clickAction) {
        case ClickAction::Select: return OnSelected();
        case ClickAction::Rent: return OnRent();
        case ClickAction::Buy: return OnBuy();
        case ClickAction::None: return;
    }
}

void BlackFridayTag::Describe(Type<BlackFridayTag>& type) {
    type.Field<&BlackFridayTag::text>()
        .Field<&BlackFridayTag::localPosition>()
        .Field<&BlackFridayTag::localRotation>()
        .Field<&BlackFridayTag::scale>()
        .Operation("SetTransform", &BlackFridayTag::SetTransform)
        .Operation("SetPercentage", &BlackFridayTag::SetPercentage);
}
TALVORAN_COMPONENT(BlackFridayTag);

// The position goes to the UiRect, which is added if the object has none, while rotation and scale
// go to the object itself. One size serves all three axes, so the tag keeps its proportions.
void BlackFridayTag::SetPositionAndLocation(Vec3 pos, Vec3 euRot, float size) {
    Owner().GetOrAdd<UiRect>().position = pos;
    Owner().SetLocalEuler(euRot);
    Owner().SetLocalScale(Vec3(size));
}

// The number is printed as given, without a minus sign: 25 becomes "25%".
void BlackFridayTag::SetPercentage(int perc) { text->text = Format("{0}%", perc); }
// The bounds are neither sorted nor merged: 10 and 30 give "10% - 30%", and two equal values are
// both printed.
void BlackFridayTag::SetPercentageRange(int from, int to) { text->text = Format("{0}% - {1}%", from, to); }

}  // namespace talvoran
