/*
 * Holds the profile slots and the current profile, and moves profiles between memory and the
 * storage behind ProfileServices. Loading fills the slots first and then settles on a current
 * profile, making a new one in slot 0 if there is none. The selected slot number and the current
 * profile are kept apart: they can differ during the tutorial or after an empty slot is chosen,
 * and saving goes by the slot number.
 */
#include "game/profile/ContainerPlayers.h"

#include <algorithm>
#include <array>

#include "engine/scene/Phase.h"
#include "engine/system/Log.h"
#include "engine/system/PerRun.h"
#include "engine/system/Preferences.h"
#include "game/core/Seam.h"
#include "game/profile/ProfileServices.h"
#include "game/profile/SaveRecord.h"

namespace talvoran::ContainerPlayers {

namespace {

struct State {
    int slotSelected = 0;
    Ref<Player> currentSelected;
    List<Ref<Player>> players = ArrayUtils::FilledArray<Ref<Player>>(SlotCount, {});
    List<bool> isFinishReading = ArrayUtils::FilledArray(SlotCount, true);
    // Owns each profile made here; the other members only refer to them. Nothing is removed from
    // it, which is why a replaced or deleted profile stays valid.
    std::vector<std::unique_ptr<Player>> everMade;
};
PerRun<State> state;

ProfileServices& Services() { return Seam<ProfileServices>::Get(); }

void Initialize() { state->slotSelected = Preferences::GetInt("SlotSelected"); }
const PhaseHook initializing(Phase::AfterFirstScene, Initialize);

// The list may move its pointers as it grows, but not the profiles they point to, so the returned
// reference holds.
Ref<Player> Keep(std::unique_ptr<Player> player) { return state->everMade.emplace_back(std::move(player)).get(); }

void ReadSlot(int slot) {
    const auto failed = [](int failedSlot) {
        Services().KeepDataAside(failedSlot);
        Log::Warning("Failed from Cloud completed! {}", failedSlot);
    };
    const auto loaded = [&](int, const std::string& data) {
        try {
            // Empty data is no failure: the slot just stays empty and nothing is set aside.
            if (data.empty())
                Log::Warning("Trying reading a slot in Google Cloud empty, slot({}).", slot);
            else
                state->players[slot] = Keep(SaveRecord::DeserializePlayer(data));
            Log::Info("Reading from Cloud completed! {}", slot);
        } catch (const std::exception& error) {
            Log::Error("Profile {} cannot be read: {}", slot, error.what());
            failed(slot);
        }
    };
    // The callbacks capture slot and failed by reference, and the slot counts as read straight
    // afterwards, so LoadData has to call back before it returns.
    Services().LoadData(slot, loaded, failed);
    state->isFinishReading[slot] = true;
}

void ReadAllSlots() {
    SetAsLoadingSave();
    state->players.assign(SlotCount, {});
    for (int slot = 0; slot < SlotCount; ++slot) ReadSlot(slot);
}

}  // namespace

Ref<Player> CurrentSelected() { return state->currentSelected; }
int SlotSelected() { return state->slotSelected; }
Ref<Player> GetPlayer(int slotIndex) {
    return Corvane::Core::ListExtensions::GetValueOrDefault(state->players, slotIndex);
}
bool HasPlayerData(int playerId) { return static_cast<bool>(GetPlayer(playerId)); }
bool IsReading() { return state->isFinishReading.Contains(false); }

// Makes another profile at each call and puts it in no slot, so saving by slot never reaches it.
Player& TutorialPlayer() { return *Keep(std::make_unique<Player>(0)); }

void UseTutorialPlayer(bool isTutorial) {
    state->currentSelected = isTutorial ? TutorialPlayer() : GetPlayer(SlotSelected());
}

void ChooseSlot(int slotIndex) {
    state->slotSelected = slotIndex;
    // For an empty slot only the number in memory changes; the stored choice still names the last
    // slot that had a profile.
    if (!HasPlayerData(slotIndex)) return;
    state->currentSelected = GetPlayer(slotIndex);
    Preferences::SetInt("SlotSelected", slotIndex);
    Services().RecheckAchievements();
}

void NewPlayer(int slotIndex) {
    // The profile must be in its slot first, since both saving and choosing skip an empty slot.
    state->players[slotIndex] = Keep(std::make_unique<Player>(slotIndex));
    SavePlayerSlot(slotIndex);
    ChooseSlot(slotIndex);
}

void SelectFirstAvailablePlayer() {
    for (int slot = 0; slot < SlotCount; ++slot)
        if (HasPlayerData(slot)) return ChooseSlot(slot);
    NewPlayer(0);
}

void SavePlayerSlot(int id) {
    if (HasPlayerData(id)) Services().SaveData(id, SaveRecord::Serialize(*GetPlayer(id)));
}

void SaveCurrentPlayer() { SavePlayerSlot(SlotSelected()); }

void DeletePlayer(int slotIndex) {
    state->players[slotIndex] = nullptr;
    Services().DeleteData(slotIndex);
    // With slots 0 and 1 filled and 0 selected, deleting 0 selects 1. Deleting the last profile
    // makes a new one in slot 0.
    if (slotIndex == SlotSelected()) SelectFirstAvailablePlayer();
}

void DeleteAllPlayers() {
    for (int slot = 0; slot < SlotCount; ++slot) DeletePlayer(slot);
    NewPlayer(0);
}

void SetAsLoadingSave() { state->isFinishReading.assign(SlotCount, false); }

void LoadAllPlayerSaves(bool recoveryFromPrefs) {
    if (recoveryFromPrefs) return RecoverFromOldSchemaPrefs();
    Log::Info("Initializing Players data...");
    ReadAllSlots();
    state->currentSelected = GetPlayer(SlotSelected());
    if (!state->currentSelected) SelectFirstAvailablePlayer();
}

void RecoverFromOldSchemaPrefs() {
    Log::Info("Creating player from Prefs...");
    ReadAllSlots();
    // Cleared because the loop takes an empty current profile to mean that none has been found
    // yet.
    state->currentSelected = nullptr;
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (!state->currentSelected && HasPlayerData(slot)) {
            state->currentSelected = GetPlayer(slot);
            state->slotSelected = slot;
        }
        // Runs for each slot, not just the chosen one: with 1 and 2 filled, 1 becomes current and
        // both are written again. Empty slots are skipped.
        SavePlayerSlot(slot);
    }
    if (!state->currentSelected) NewPlayer(0);
}

}  // namespace talvoran::ContainerPlayers
