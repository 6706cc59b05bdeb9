#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/weapons/CAmmoContainer.h"

namespace talvoran {

/// An aircraft's five weapons, shared between its hangar slot and the weapons store that edits them.
using Loadout = std::shared_ptr<List<CAmmoContainer>>;

/// One aircraft of the catalogue as the current profile has it in the hangar.
class HangarSlot {
public:
    explicit HangarSlot(int planeIndx) { SetID(planeIndx); }

    /// Reads again who owns it, and takes a fresh copy of the live weapons.
    void Start();
    void SetID(int planeIndx);
    void PlaneBrought(int planeIndx, bool saveAirplane);
    void PlaneRented(int planeIndx);
    void AddAmmo(const List<CAmmoContainer>& ammo);
    int TotalAmmo() const;
    /// Makes its weapons the live ones.
    void TakeOff() const;

    /// Owned or rented.
    bool IsOccupied() const { return isOccupied; }
    int AirplaneId() const { return airplaneId; }
    int AirplaneIndex() const { return airplaneIndex; }
    /// Reloads the slot first.
    Loadout Weapons();

private:
    bool Load();
    void LoadPlane();
    void SetAmmoLimit(const List<int>& ammoLimit);
    void Save() const;

    int airplaneId = -1, airplaneIndex = -1;
    bool isOccupied = false;
    Loadout weapons = std::make_shared<List<CAmmoContainer>>();
};

}  // namespace talvoran
