#pragma once

#include <string>

#include "engine/scene/Asset.h"
#include "engine/scene/Event.h"
#include "game/menus/kit/BackButton.h"
#include "game/menus/lists/LayoutListItem.h"
#include "game/menus/lists/UIListHorizontalLayout.h"

namespace talvoran {

class Campaign;
class Image;
class Text;
class Texture;

using CampaignEvent = Event<Ref<Campaign>>;

/// The card of a campaign.
class CampButtom : public ZVUI::LayoutListItem {
public:
    Ref<Image> image;
    Ref<Object> lockedObjs, unlockedObjs, newTagObj;
    Ref<Text> mAccompTxt;

    void Setup(int position, const ZVUI::ItemData& data, IndexCallback callback) override;
    void ShowUnlocked(Asset<Texture> img, const std::string& missionsAccomp);
    void ShowLocked(Asset<Texture> img);
    void ShowNewTag();
    void Show(Asset<Texture> img);
    void Reset();

    static void Describe(Type<CampButtom>& type);
};

/// The row of the game mode's campaigns. It is offered to a player who comes from the title; one who comes back from
/// the hangar or a mission goes straight on to the missions of the last campaign.
class CampaignSelector : public ABackButtonHandler {
public:
    Ref<ZVUI::UIListHorizontalLayout> layout;
    Event<> onShow, onHide, onBack;
    CampaignEvent onSelectd;

    void Setup();
    void Reset();
    void Show();
    void ShowSelectedCampaign();
    void Choose(Ref<Campaign> camp);
    /// From a campaign's missions to the row, and from the row out of the screen.
    void BackToCampaign();
    void HandleBackButton() override { BackToCampaign(); }
    void FocusedOnIndex(int index);

    static void Describe(Type<CampaignSelector>& type);

private:
    void Started() override;
    void Selected(int index);
    void Hide();

    List<Ref<Campaign>> available_campaigns;
    int lastFocusedIndex = 0;
    bool showing = false;
};

}  // namespace talvoran
