#pragma once

#include <array>

#include "engine/scene/SceneSingle.h"
#include "game/app/Utilities.h"
#include "game/content/AirplaneMetadata.h"
#include "game/flight/Airplane.h"

namespace talvoran {

/// The lowest and highest of each statistic in the catalogue, for the hangar's bars.
struct PlaneStatsAggregator {
    FloatRange BoostSpeedRange, SpeedRange, AgilityRange, DefenseRange, WeaponScoreRange;

    void Setup(const List<Ref<AirplaneMetadata>>& records);
};

/// Other values for the aircraft of one id, for trying them out.
struct AirplaneOverride : AirplaneStats {
    bool animOnBoost = false;
    std::string startAnimName, endAnimName;

    static void Describe(Type<AirplaneOverride>& type);
};

/// A scene's access to the aircraft catalogue, and the maker of the player's aircraft. A bad id or index is logged and
/// answered with an absent handle or -1.
class PlaneManager : public Component, public SceneSingle<PlaneManager> {
public:
    Ref<AirplanePackData> pack;  ///< "AirplanePackData" in data
    int planeIndex = 0;          ///< flown while there is no profile
    bool overrideAirplaneParams = false;
    AirplaneOverride airplaneOverrideData;
    List<AirplaneInfo> airplanesInfos;
    PlaneStatsAggregator StatsAggregator;

    /// The player's aircraft, made at the first call.
    Ref<talvoran::Airplane> Airplane();
    Ref<AirplaneMetadata> CurrentAirplaneMetadata() const;
    const List<Ref<AirplaneMetadata>>& Airplanes() const { return pack->Airplanes(); }
    int AirplaneCount() const { return pack->AirplaneCount(); }
    /// Where the player's aircraft stood when it was made.
    Vec3 AdjustedVectorPos() const { return startingPosition; }

    /// The pack index of an id, or -1.
    int CheckIDExists(int id) const;
    Ref<AirplaneMetadata> GetAirplaneCompByID(int id) const;
    Ref<AirplaneMetadata> GetAirplaneCompByIndex(int indx) const;
    int GetID(int indx) const;
    /// Whether the number is a pack index.
    bool IsIDValid(int id) const { return Airplanes().HasIndex(id); }
    int FindSlotIdForAirplane(const talvoran::Airplane& plane) const;

    /// These two make the player's aircraft; the others make copies for display.
    Ref<talvoran::Airplane> Instantiate(int id);
    Ref<talvoran::Airplane> InstantiateByIndex(int index);
    Ref<talvoran::Airplane> InstantiateCompByIndex(int index) const;
    Ref<talvoran::Airplane> InstantiateCompByID(int id) const;
    Ref<talvoran::Airplane> InstantiateCompByStoreID(const std::string& storeID) const;
    /// At the origin and unrotated. `localPosition` gets the place that the model has in its template.
    Ref<talvoran::Airplane> InstantiateCopyNoRotation(int id, Vec3& localPosition) const;
    Ref<talvoran::Airplane> InstantiateCopyByIndexNoRotation(int index, Vec3& localPosition) const;

    /// Available, and unlocked for the current profile.
    bool CheckRequisites(int indx) const;
    /// Unlocked by missions, and so worth announcing.
    bool CheckRequisitesNoNull(int indx) const;
    /// Whether it may fly the selected mission.
    bool CheckMissionsRequirement(const AirplaneMetadata& airp) const;
    bool CheckMissionsRequirement(int indx) const;
    /// The ids of those that the current profile has bought.
    List<int> AirplanesAcquired() const;
    /// The first flag says that the current profile has every aircraft that money can buy.
    std::array<bool, 2> UnlockAchievAirplanes() const;

    static void Describe(Type<PlaneManager>& type);

private:
    void Created() override;
    /// As `CheckIDExists`, but logs an unknown id.
    int IndexOfKnown(int id) const;

    Ref<talvoran::Airplane> airplane;
    Vec3 startingPosition;
};

}  // namespace talvoran
