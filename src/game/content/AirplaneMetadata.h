#pragma once

#include <string>

#include "engine/scene/Asset.h"
#include "game/content/AirplaneStats.h"

namespace talvoran {

class Airplane;

enum class Generation { FIRST, SECOND, THIRD };

/// How the catalogue reaches the aircraft on a copy of a model. The flight layer implements it (see `Seam`).
class AirplaneModels {
public:
    /// The copy's aircraft, which takes the stats of its record.
    virtual Ref<Airplane> GiveStats(Object& copy, const AirplaneStats& stats) = 0;

protected:
    ~AirplaneModels() = default;
};

/// How the stores present an aircraft.
struct AirplaneInfo {
    std::string storeTextureName;
    std::string pName;  ///< the record's own if empty
    Generation generation = Generation::FIRST;
    bool freeVersion = false;
    bool isNew = false;

    static void Describe(Type<AirplaneInfo>& type);
};

/// One aircraft of the catalogue. It lives in a template, and so as long as the game runs.
class AirplaneMetadata : public Component, public AirplaneStats {
public:
    Generation generation = Generation::FIRST;
    bool isAvailable = true;  ///< on offer at all
    bool isIncluded = false;  ///< the player's from the start
    std::string storeID;
    List<int> missionPreRequisite;
    AirplaneInfo airplaneInfo;
    AssetReference model;  ///< the template that carries its `Airplane`

    Ref<Airplane> InstantiateAirplane(Ref<Object> parent, bool instantiateInWorldSpace) const;
    Ref<Airplane> InstantiateAirplane(Vec3 position, Quat rotation, Ref<Object> parent) const;

    std::string PriceStr() const;
    std::string TopSpeedDescription() const;
    /// The mean of the ammunition limits.
    int WeaponScore() const;
    std::string Description() const;
    /// Whether the current profile has completed the missions that unlock it.
    bool CheckRequisites() const;
    /// Its data sheet, in the player's language.
    std::string ToString() const;

    static void Describe(Type<AirplaneMetadata>& type);

private:
    Ref<Airplane> GiveStats(Ref<Object> copy) const;
};

/// The catalogue of aircraft. A place in it is a pack index, which need not equal the aircraft's id.
class AirplanePackData : public Component {
public:
    const List<Ref<AirplaneMetadata>>& Airplanes() const { return _airplanes; }
    int AirplaneCount() const { return _airplanes.Count(); }
    /// Both throw on an index outside the pack.
    Ref<Airplane> Instantiate(int index, Ref<Object> parent) const;
    std::string GetAirplaneName(int index) const;
    void SortByName();
    void SortById();

    static void Describe(Type<AirplanePackData>& type);

private:
    List<Ref<AirplaneMetadata>> _airplanes;
};

}  // namespace talvoran
