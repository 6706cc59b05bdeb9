#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/SceneSingle.h"
#include "engine/ui/ImmediateGui.h"
#include "game/menus/kit/BackButton.h"

namespace talvoran {

class Camera;
class Campaign;
class CampaignSelector;
class MInfoContainer;
class Mission;
class MissionInfo;
class RotateDragSphere;

/// The globe view: a campaign's missions as points to be tapped, in place of the carousel.
class SelectMission : public ABackButtonHandler, public SceneSingle<SelectMission> {
public:
    Ref<RotateDragSphere> earth;
    Ref<Object> parent;              ///< of the points
    Ref<Object> lookAt;              ///< what they face
    List<Ref<Object>> toDeactivate;  ///< once a mission is chosen
    Rect textProp;                   ///< of the loading text, in percent of the screen
    float textSizeProp = 0;          ///< share of the screen's width
    GuiStyle textStyle;
    List<Ref<Camera>> cameras;
    float fovConstant = 90;  ///< divided by the aspect ratio, so that the globe keeps its share of the width
    Ref<CampaignSelector> campaignSelector;
    Event<> onShow, onHide, onBack;

    void CampaignSelected(Ref<Campaign> campaign);
    /// For a button: the campaign that the current profile is in.
    void ShowCurrentCampaign();
    void Show();
    void Hide();
    void Back();
    void HandleBackButton() override;
    void BackToCampaignSelector();
    void EnableAll();
    void HideAndDisableAll();
    /// Closes the dialogs.
    void HideAll();
    void ShowNext() { ShowNeighbour(1); }
    void ShowPrevious() { ShowNeighbour(-1); }
    void ChooseLevel(Mission& mission);
    void DeactivateOnLoad();

    static void Describe(Type<SelectMission>& type);

private:
    void Created() override { (void)RegisterOrDestroy(); }
    void Started() override;
    void Frame() override;
    void Gui() override;
    void ShowNeighbour(int direction);
    Routine LoadHangar();

    Ref<MInfoContainer> currentContainer;
    List<Ref<MissionInfo>> mInfos;
    int minfoIndex = 0;
    bool loading = false;
};

}  // namespace talvoran
