#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/SceneSingle.h"
#include "game/menus/hangar/HangarSlot.h"
#include "game/menus/kit/BackButton.h"
#include "game/weapons/CAmmoContainer.h"

namespace talvoran {

class Animator;
class CamLookAt;
class MouseOrbitImproved;
class Toggle;

/// Leads the player from the briefing through both stores to the take-off, and back.
class Hangar : public ABackButtonHandler, public SceneSingle<Hangar> {
public:
    enum class states { BRIEFING, FRONTVIEW, STORE, AMMO, TAKEOFF, CONFIRM, PLANE_360_FROM_STORE, PLANE_360_FROM_AMMO };

    Ref<MouseOrbitImproved> orbitControll;
    Ref<CamLookAt> camLook;  ///< takes the camera over for the take-off
    Ref<Animator> elevator;
    Ref<Object> confirmCanvas;  ///< asks whether to fly unarmed
    Ref<Object> _plane360Canvas;
    Event<> onLoad;  ///< on leaving for the mission screen

    states State() const { return state; }
    /// The pack index of the aircraft being equipped.
    int SlotIndex() const { return slotIndex; }
    /// The pack index that the current profile flew last, or 0 when the pack has no such aircraft.
    static int StoredSlot();
    bool AlreadyHave(int planeIndx) const;

    void ShowBriefing();
    void FinishedBriefing();
    void BackFromBriefing();

    void ShowStore();
    void BackFromPlaneStore() { BackFromBriefing(); }
    void PlaneBrought(int planeIndx, bool save);
    void PlaneRented(int planeIndx);
    void SelectAirplane();

    void ShowWeaponStore(bool showBoostTutorialHand);
    void BackFromWeaponStore();
    void AddAmmo(const List<CAmmoContainer>& ammo) { slots[slotIndex].AddAmmo(ammo); }

    void ShowPlane360();
    void BackFromPlane360();

    /// Asks first when the aircraft is unarmed, or its weapons are not boosted.
    void TakeOff();
    void ConfirmTakeOff();
    void ConfirmTakeOffWithoutAmmo();

    void Back();
    void HandleBackButton() override { Back(); }
    void LeaveToMission();
    void LeaveToMap();

    // For controls that step through the slots.
    void SetSlot(int id) { slotIndex = id; }
    void ShowSlot(int id) { SetSlot(id); }
    void NextSlot() { slotIndex = slots.HasIndex(slotIndex + 1) ? slotIndex + 1 : 0; }
    void PreviewSlot() { slotIndex = slotIndex > 0 ? slotIndex - 1 : slots.Count() - 1; }
    void FirstShow(int id);
    void SelectedSlot(int id);
    void ShowHangar() { state = states::FRONTVIEW; }

    static void Describe(Type<Hangar>& type);

private:
    void Created() override { (void)RegisterOrDestroy(); }
    void Started() override;
    void Frame() override;
    void TryTakeOff();
    void AskAboutBoost();
    Routine TakeOffAnim();
    /// Money and ammunition are saved together, since one is bought with the other.
    static void SaveProfile();

    List<HangarSlot> slots;  ///< by pack index
    int slotIndex = 0;
    states state = states::BRIEFING;
};

/// The switch for manual take-off and landing.
class TakeOffLandingSelector : public Component {
public:
    Ref<Toggle> tglBtn;

    void SetManualTakeOffLanding(bool val);

    static void Describe(Type<TakeOffLandingSelector>& type);

private:
    void Started() override;
};

}  // namespace talvoran
