/*
 * Declares the widgets that the store fills: statistic bars and their panel, the button with its
 * three offers, and the sale tag. They hold no aircraft, only references to the texts, sliders and
 * images they write to, so a Setup call has to be repeated whenever the aircraft or its price
 * changes.
 */
#pragma once

#include <string>

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/app/Utilities.h"

namespace talvoran {

class AirplaneMetadata;
class Image;
class ScrollingInfoText;
class Slider;
class Text;
class Texture;

/// One statistic of an aircraft, against those of all the others.
class AirplaneStatsBar : public Component {
public:
    Ref<Text> ValueText;
    Ref<Slider> ValueSlider;

    void Setup(float value, const FloatRange& barRange);
    void Setup(const std::string& text, float value, const FloatRange& barRange);

    static void Describe(Type<AirplaneStatsBar>& type);
};

/// An aircraft's name, description and statistics.
class AirplaneStatsPanel : public Component {
public:
    Ref<Text> _airplaneNameText, _fullDescriptionText;
    Ref<ScrollingInfoText> _scrollingDescription;
    // The panel sets all five on every Setup(), each against its own range.
    Ref<AirplaneStatsBar> _topSpeedBar, _cruiseSpeedBar, _agilityBar, _defenseBar, _weaponsBar;

    void Setup(const AirplaneMetadata& airplane);

    static void Describe(Type<AirplaneStatsPanel>& type);
};

/// The store's one button, which offers to select, to rent or to buy.
class SelectRentBuyButton : public Component {
public:
    enum class ClickAction { None, Select, Rent, Buy };

    // Offer() keeps at most one of these active.
    Ref<Object> _selectGroup, _rentGroup, _buyWithCurrencyGroup;
    Ref<Image> _backgroundImage;
    Ref<Text> _rentPriceText, _buyCurrencyPriceText;
    Asset<Texture> SelectBackground, RentBackground, BuyBackground;
    // OnButtonClicked() fires one of these per click, and none while the action is None.
    Event<> OnSelected, OnRent, OnBuy;

    void SetupWithSelect() { Offer(ClickAction::Select, SelectBackground); }
    void SetupWithRent(int price);
    void SetupWithBuyCurrency(int price);
    void OnButtonClicked();

    static void Describe(Type<SelectRentBuyButton>& type);

private:
    void Offer(ClickAction action, const Asset<Texture>& background);

    // Must agree with the visible group; Offer() is the one place that changes both.
    ClickAction _clickAction = ClickAction::None;
};

/// A sale badge for an item of a store.
class BlackFridayTag : public Component {
public:
    Ref<Text> text;
    Vec3 localPosition;
    Vec3 localRotation;  ///< degrees
    float scale = 1;

    void SetPositionAndLocation(Vec3 pos, Vec3 euRot, float size);
    // Applies the three fields above; a change to them shows only after the next call.
    void SetTransform() { SetPositionAndLocation(localPosition, localRotation, scale); }
    void SetPercentage(int perc);
    void SetPercentageRange(int from, int to);

    static void Describe(Type<BlackFridayTag>& type);
};

}  // namespace talvoran
