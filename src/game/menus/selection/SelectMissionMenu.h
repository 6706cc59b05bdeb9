#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/menus/kit/BackButton.h"
#include "game/menus/lists/UIListHorizontalLayout.h"
#include "game/menus/selection/CampaignSelector.h"

namespace talvoran {

class Campaign;
class MInfoContainer;
class Mission;
class RotateDragSphere;

/// Hands the chosen campaign on to the carousel, and remembers which view the player prefers.
class SelectMissionSelector : public Component {
public:
    Event<> onBack, onCarouselSetup;
    CampaignEvent onCarouselSelected;

    void CampaignSelected(Ref<Campaign> campaign);
    void Reload() { CampaignSelected(selectedCampaign); }
    void SetLegacyMode();
    void SetCarouselMode();
    void Back() { onBack(); }

    static void Describe(Type<SelectMissionSelector>& type);

private:
    Ref<Campaign> selectedCampaign;
};

/// The carousel: a campaign's missions as a row of cards, in front of the globe that shows where the focused one is.
class SelectMissionMenu : public ABackButtonHandler {
public:
    Ref<ZVUI::UIListHorizontalLayout> layout;
    Ref<RotateDragSphere> earth;
    Ref<Object> lookAt;  ///< what the points face
    Event<> onShow, onHide, onLoading, onBack, onShowRental, onHideRental;

    void CampaignSelected(Ref<Campaign> camp);
    void ReloadAllMissionButtons();
    void SelectedIndex(int index);
    void ChooseLevel(Mission& mission);
    void FocusedOnIndex(int index);
    void Show();
    void Hide();
    void ShowLoading();
    void Back();
    void HandleBackButton() override;
    /// While locked it is not drawn, and ignores the back key.
    void Lock(bool doLock);

    static void Describe(Type<SelectMissionMenu>& type);

private:
    void Build(Campaign& camp);

    Ref<Campaign> currentCampaign;
    Ref<MInfoContainer> currentContainer;
    bool lockedWaiting = false;
    int lastFocusedIndex = 0;
};

}  // namespace talvoran
