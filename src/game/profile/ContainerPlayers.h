#pragma once

#include "game/profile/Player.h"

/// The three profile slots, and the current profile that the rest of the game reads. A profile that has been replaced
/// or deleted stays valid for the screens that still hold it.
namespace talvoran::ContainerPlayers {

inline constexpr int SlotCount = 3;

/// Absent until the profiles have been loaded.
Ref<Player> CurrentSelected();
int SlotSelected();
/// Absent for an empty slot.
Ref<Player> GetPlayer(int slotIndex);
bool HasPlayerData(int playerId);
/// Whether some slot is still to be loaded.
bool IsReading();

/// A fresh profile that is never saved.
Player& TutorialPlayer();
void UseTutorialPlayer(bool isTutorial);

/// Choosing an empty slot leaves the current profile as it is.
void ChooseSlot(int slotIndex);
void NewPlayer(int slotIndex);
void SelectFirstAvailablePlayer();
void SavePlayerSlot(int id);
void SaveCurrentPlayer();
void DeletePlayer(int slotIndex);
void DeleteAllPlayers();

void SetAsLoadingSave();
/// Afterwards a profile is always current. A slot that cannot be read stays empty, and its text is kept aside.
void LoadAllPlayerSaves(bool recoveryFromPrefs);
/// Reads the slots, writes them anew, and selects the first.
void RecoverFromOldSchemaPrefs();

}  // namespace talvoran::ContainerPlayers
