/*
 * Carries out the actions behind a panel of mission cheats, which buttons reach by the operation
 * names registered here. Each action goes straight to the running game's singletons or the
 * selected profile. The panel's buttons are switched on only while the mission manager and the
 * game controller both exist, and several actions rely on that because they use these instances
 * unchecked.
 */
#include "game/menus/cheats/CheatUI.h"

#include "engine/scene/Type.h"
#include "game/enemies/DamageReceiver.h"
#include "game/flight/AirplaneMotion.h"
#include "game/missions/GameController.h"
#include "game/missions/MissionManager.h"
#include "game/profile/ContainerPlayers.h"
#include "game/services/coins/ZarvelIAP.h"
#include "game/weapons/AirplaneCombat.h"

namespace talvoran {

namespace {

// Dereferences both the manager and its mission, so a mission must be under way.
Mission& CurrentMission() { return *MissionManager::Instance()->CurrentMission(); }

}  // namespace

void CheatUI::Describe(Type<CheatUI>& type) {
    type.Field<&CheatUI::buttons>()
        .Operation("HideCheat", &CheatUI::HideCheat)
        .Operation("GiveCoins", &CheatUI::GiveCoins)
        .Operation("RestoreLife", &CheatUI::RestoreLife)
        .Operation("TakeAllDamage", &CheatUI::TakeAllDamage)
        .Operation("FillWeapons", &CheatUI::FillWeapons)
        .Operation("GiveMoney", &CheatUI::GiveMoney)
        .Operation("ApplyDamageEnemies", &CheatUI::ApplyDamageEnemies)
        .Operation("PassDestroingEnemies", &CheatUI::PassDestroingEnemies)
        .Operation("PassNormal", &CheatUI::PassNormal);
}
TALVORAN_COMPONENT(CheatUI);

void CheatUI::Frame() {
    // Evaluated each frame, so the buttons follow the mission's start and end without being told.
    if (buttons) buttons->SetActive(MissionManager::Instance() && GameController::Instance());
}

void CheatUI::GiveCoins() { ZarvelIAP::Instance().GiveCoins(1); }

void CheatUI::RestoreLife() { AirplaneMotion::Instance()->RestoreLife(); }

void CheatUI::TakeAllDamage() { AirplaneMotion::Instance()->ApplyDamage(9999); }

void CheatUI::FillWeapons() {
    // Adds one missile to each slot, whatever it already holds.
    for (CAmmoContainer& slot : AirplaneCombat::Instance()->Missiles()) ++slot.amount;
}

void CheatUI::GiveMoney() {
    ContainerPlayers::CurrentSelected()->AddScore(10'000'000);
    Player::Save();
}

// Deals each enemy exactly the hit points it has left, ordinary enemies in the first pass and
// mission targets in the second. The mission is completed only after both passes.
void CheatUI::ApplyDamageEnemies() {
    CurrentMission().SuccessMessage();
    const List<Ref<Object>> enemies = Object::FindAllWithTag("Enemy");
    for (const bool targets : {false, true})
        for (const Ref<Object>& enemy : enemies) {
            // The list was gathered before any damage was dealt, so an enemy may be gone by the
            // time its turn comes.
            const Ref<DamageReceiver> receiver = enemy ? enemy->Get<DamageReceiver>() : nullptr;
            if (receiver && receiver->isMissionTarget == targets) receiver->ApplyDamage(receiver->hitPointsLeft);
        }
    GameController::Instance()->MissionCompleted();
}

void CheatUI::PassDestroingEnemies() { CurrentMission().PassDestroingEnemies(); }

void CheatUI::PassNormal() { CurrentMission().ForcePass(); }

void FinishMissiondbg::Describe(Type<FinishMissiondbg>& type) {
    type.Operation("OnBtnAct", &FinishMissiondbg::OnBtnAct);
}
TALVORAN_COMPONENT(FinishMissiondbg);

void FinishMissiondbg::OnBtnAct() { GameController::Instance()->MissionCompleted(); }

}  // namespace talvoran
