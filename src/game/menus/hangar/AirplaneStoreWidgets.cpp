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
    type.Field("ValueText", &AirplaneStatsBar::ValueText).Field("ValueSlider", &AirplaneStatsBar::ValueSlider);
}
TALVORAN_COMPONENT(AirplaneStatsBar);

void AirplaneStatsBar::Setup(float value, const FloatRange& barRange) { Setup(ToText(value), value, barRange); }

void AirplaneStatsBar::Setup(const std::string& text, float value, const FloatRange& barRange) {
    ValueText->text = text;
    ValueSlider->SetValue(barRange.InverseLerp(value));
}

void AirplaneStatsPanel::Describe(Type<AirplaneStatsPanel>& type) {
    type.Field("_airplaneNameText", &AirplaneStatsPanel::_airplaneNameText)
        .Field("_fullDescriptionText", &AirplaneStatsPanel::_fullDescriptionText)
        .Field("_scrollingDescription", &AirplaneStatsPanel::_scrollingDescription)
        .Field("_topSpeedBar", &AirplaneStatsPanel::_topSpeedBar)
        .Field("_cruiseSpeedBar", &AirplaneStatsPanel::_cruiseSpeedBar)
        .Field("_agilityBar", &AirplaneStatsPanel::_agilityBar)
        .Field("_defenseBar", &AirplaneStatsPanel::_defenseBar)
        .Field("_weaponsBar", &AirplaneStatsPanel::_weaponsBar);
}
TALVORAN_COMPONENT(AirplaneStatsPanel);

void AirplaneStatsPanel::Setup(const AirplaneMetadata& airplane) {
    if (_airplaneNameText) _airplaneNameText->text = airplane.pName;
    _fullDescriptionText->text = airplane.Description();
    _scrollingDescription->SetText(airplane.Description());
    const PlaneStatsAggregator& ranges = PlaneManager::Instance()->StatsAggregator;
    _topSpeedBar->Setup(airplane.TopSpeedDescription(), airplane.boostSpeed, ranges.BoostSpeedRange);
    _cruiseSpeedBar->Setup(Format(Localization::GlobalStr("HANG_KNOTS"), Knots(airplane.speed)), airplane.speed,
                           ranges.SpeedRange);
    _agilityBar->Setup(airplane.agility, ranges.AgilityRange);
    _defenseBar->Setup(airplane.defense, ranges.DefenseRange);
    _weaponsBar->Setup(float(airplane.WeaponScore()), ranges.WeaponScoreRange);
}

void SelectRentBuyButton::Describe(Type<SelectRentBuyButton>& type) {
    type.Field("_selectGroup", &SelectRentBuyButton::_selectGroup)
        .Field("_rentGroup", &SelectRentBuyButton::_rentGroup)
        .Field("_buyWithCurrencyGroup", &SelectRentBuyButton::_buyWithCurrencyGroup)
        .Field("_backgroundImage", &SelectRentBuyButton::_backgroundImage)
        .Field("_rentPriceText", &SelectRentBuyButton::_rentPriceText)
        .Field("_buyCurrencyPriceText", &SelectRentBuyButton::_buyCurrencyPriceText)
        .Field("SelectBackground", &SelectRentBuyButton::SelectBackground)
        .Field("RentBackground", &SelectRentBuyButton::RentBackground)
        .Field("BuyBackground", &SelectRentBuyButton::BuyBackground)
        .Field("OnSelected", &SelectRentBuyButton::OnSelected)
        .Field("OnRent", &SelectRentBuyButton::OnRent)
        .Field("OnBuy", &SelectRentBuyButton::OnBuy)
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

void SelectRentBuyButton::Offer(ClickAction action, const Asset<Texture>& background) {
    _clickAction = action;
    _selectGroup->SetActive(action == ClickAction::Select);
    _rentGroup->SetActive(action == ClickAction::Rent);
    _buyWithCurrencyGroup->SetActive(action == ClickAction::Buy);
    _backgroundImage->picture = background;
}

void SelectRentBuyButton::OnButtonClicked() {
    switch (_clickAction) {
        case ClickAction::Select: return OnSelected();
        case ClickAction::Rent: return OnRent();
        case ClickAction::Buy: return OnBuy();
        case ClickAction::None: return;
    }
}

void BlackFridayTag::Describe(Type<BlackFridayTag>& type) {
    type.Field("text", &BlackFridayTag::text)
        .Field("localPosition", &BlackFridayTag::localPosition)
        .Field("localRotation", &BlackFridayTag::localRotation)
        .Field("scale", &BlackFridayTag::scale)
        .Operation("SetTransform", &BlackFridayTag::SetTransform)
        .Operation("SetPercentage", &BlackFridayTag::SetPercentage);
}
TALVORAN_COMPONENT(BlackFridayTag);

void BlackFridayTag::SetPositionAndLocation(Vec3 pos, Vec3 euRot, float size) {
    Owner().GetOrAdd<UiRect>().position = pos;
    Owner().SetLocalEuler(euRot);
    Owner().SetLocalScale(Vec3(size));
}

void BlackFridayTag::SetPercentage(int perc) { text->text = Format("{0}%", perc); }
void BlackFridayTag::SetPercentageRange(int from, int to) { text->text = Format("{0}% - {1}%", from, to); }

}  // namespace talvoran
