/*
 * Fills a horizontal row with one card per campaign of the game mode and turns a tap on a card
 * into the profile's current campaign. Setup loads the list and the cards together, because the
 * index that a card reports is used as an index into available_campaigns. Each way of picking a
 * campaign ends in Choose, which records it, announces it and hides the row. The showing flag
 * tells BackToCampaign whether the player is at the row or past it.
 */
#include "game/menus/selection/CampaignSelector.h"

#include <any>

#include "engine/render/Texture.h"
#include "engine/scene/Type.h"
#include "engine/system/Log.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"
#include "game/app/AudioHolder.h"
#include "game/app/StateKeeper.h"
#include "game/content/Campaign.h"
#include "game/content/GameContentController.h"
#include "game/localization/Localization.h"
#include "game/profile/ContainerPlayers.h"
#include "game/profile/Player.h"
#include "game/services/events/GameEventsManager.h"

namespace talvoran {

void CampButtom::Describe(Type<CampButtom>& type) {
    type.Base<LayoutListItem>()
        .Field<&CampButtom::image>()
        .Field<&CampButtom::lockedObjs>()
        .Field<&CampButtom::unlockedObjs>()
        .Field<&CampButtom::newTagObj>()
        .Field<&CampButtom::mAccompTxt>();
}
TALVORAN_COMPONENT(CampButtom);

void CampButtom::Setup(int position, const ZVUI::ItemData& data, IndexCallback callback) {
    LayoutListItem::Setup(position, data, std::move(callback));
    // The cast needs exactly the type that CampaignSelector::Setup stored, a Ref to a Campaign;
    // std::any_cast throws on another.
    const Campaign& campaign = *std::any_cast<Ref<Campaign>>(data.customData);
    if (campaign.IsAvailable())
        ShowUnlocked(campaign.Thumb(), campaign.MissionsCompletedProportionStr());
    else
        ShowLocked(campaign.Thumb());
    if (campaign.isNew) ShowNewTag();
}

// Turns on only its own group of objects. Reset is what turns both groups off, so a card that
// changes state needs it first.
void CampButtom::ShowUnlocked(Asset<Texture> img, const std::string& missionsAccomp) {
    unlockedObjs->SetActive(true);
    mAccompTxt->text = missionsAccomp;
    Show(std::move(img));
}

void CampButtom::ShowLocked(Asset<Texture> img) {
    lockedObjs->SetActive(true);
    Show(std::move(img));
}

void CampButtom::ShowNewTag() { newTagObj->SetActive(true); }

void CampButtom::Show(Asset<Texture> img) { image->picture = std::move(img); }

void CampButtom::Reset() {
    lockedObjs->SetActive(false);
    unlockedObjs->SetActive(false);
}

void CampaignSelector::Describe(Type<CampaignSelector>& type) {
    type.Field<&CampaignSelector::layout>()
        .Field<&CampaignSelector::onShow>()
        .Field<&CampaignSelector::onHide>()
        .Field<&CampaignSelector::onBack>()
        .Field<&CampaignSelector::onSelectd>()
        .Operation("Show", &CampaignSelector::Show)
        .Operation("ShowSelectedCampaign", &CampaignSelector::ShowSelectedCampaign)
        .Operation("Reset", &CampaignSelector::Reset)
        .Operation("BackToCampaign", &CampaignSelector::BackToCampaign)
        .Operation("FocusedOnIndex", &CampaignSelector::FocusedOnIndex);
}
TALVORAN_COMPONENT(CampaignSelector);

void CampaignSelector::Started() {
    Setup();
    // With no campaigns BackToCampaign leaves at once, because showing is false and the count is
    // not above 1.
    if (available_campaigns.empty())
        BackToCampaign();
    else if (StateKeeper::Instance().cameFromStartMenu)
        Show();
    else
        ShowSelectedCampaign();
}

void CampaignSelector::Setup() {
    available_campaigns = GameContentController::GetCampaignsByGameMode();
    lastFocusedIndex = GameContentController::GetCampaignIndex(ContainerPlayers::CurrentSelected()->CampaignKey());
    List<ZVUI::ItemData> cards;
    for (const Ref<Campaign>& campaign : available_campaigns) {
        ZVUI::ItemData& card = cards.emplace_back();
        card.title =
            campaign->l8n_name_tag.empty() ? campaign->english_name : Localization::GlobalStr(campaign->l8n_name_tag);
        card.customData = campaign;
    }
    layout->Setup(cards, [self = Ref(this)](int index) { self->Selected(index); });
}

void CampaignSelector::Reset() {
    layout->Clear();
    Setup();
}

void CampaignSelector::Show() {
    // A single campaign leaves nothing to choose, so it is taken at once and the row does not
    // open.
    if (available_campaigns.Count() == 1) {
        Choose(available_campaigns[0]);
        return Log::Info("one campaign available");
    }
    onShow();
    layout->Show(lastFocusedIndex);
    showing = true;
}

void CampaignSelector::ShowSelectedCampaign() {
    // A campaign that this mode does not have counts as its first.
    const int index = GameContentController::GetCampaignIndex(ContainerPlayers::CurrentSelected()->CampaignKey());
    Choose(available_campaigns[index]);
}

void CampaignSelector::Choose(Ref<Campaign> camp) {
    ContainerPlayers::CurrentSelected()->ChoosedCampaign(*camp);
    onSelectd(camp);
    Hide();
    // The next start then skips the row and goes to ShowSelectedCampaign, unless the flag is set
    // again.
    StateKeeper::Instance().cameFromStartMenu = false;
    GameEventsManager::Instance().ChoosedCampaign(camp->english_name);
}

void CampaignSelector::Selected(int index) {
    // Unavailable campaigns have cards in the row too, so a tap on one must be dropped here.
    if (!available_campaigns[index]->IsAvailable()) return;
    Choose(available_campaigns[index]);
    AudioHolder::Confirm();
}

void CampaignSelector::Hide() {
    onHide();
    showing = false;
}

void CampaignSelector::BackToCampaign() {
    // With two campaigns, going back from the missions finds showing false and opens the row;
    // going back again finds it true and leaves. With one campaign it leaves directly, since Show
    // would only choose that campaign again.
    if (!showing && available_campaigns.Count() > 1) return Show();
    Hide();
    SetEnabled(false);
    onBack();
}

void CampaignSelector::FocusedOnIndex(int index) {
    if (!available_campaigns.HasIndex(index)) return;
    // The old card loses focus first, so that focusing the same index again, say 2 after 2, still
    // ends with the card focused.
    layout->SetFocusOnIndex(lastFocusedIndex, false);
    layout->SetFocusOnIndex(index, true);
    lastFocusedIndex = index;
}

}  // namespace talvoran
