#pragma once

#include <functional>
#include <string>

namespace talvoran {

struct MissionResult;

/// What the profiles ask of the services: the stored copy of each slot, the achievements, and the reports of results.
/// The services implement it (see `Seam`).
class ProfileServices {
public:
    using Name = const std::string&;

    virtual void SaveData(int slot, const std::string& data) = 0;
    /// Calls `loaded` with the slot's data, or `failed` when it cannot be read.
    virtual void LoadData(int slot, const std::function<void(int, const std::string&)>& loaded,
                          const std::function<void(int)>& failed) = 0;
    virtual void DeleteData(int slot) = 0;
    /// Copies the slot's data aside, before anything overwrites it.
    virtual void KeepDataAside(int slot) = 0;
    /// Unlocks what the selected profile has earned.
    virtual void RecheckAchievements() = 0;
    virtual void GotFiveStar() = 0;
    virtual void MissionCompleted(const MissionResult& result) = 0;
    virtual void SkippedMission(Name missionID, Name missionName, Name airplaneName) = 0;

protected:
    ~ProfileServices() = default;
};

/// What the aircraft in flight has left, which the weapons tell (see `Seam`).
class AmmunitionLeft {
public:
    /// Of the missile slot, in the order of the weapons' slots.
    virtual int MissilesLeft(int slot) = 0;

protected:
    ~AmmunitionLeft() = default;
};

}  // namespace talvoran
