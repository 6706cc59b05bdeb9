#pragma once

#include <string>

#include "game/core/Singleton.h"

namespace talvoran {

class Airplane;
class AirplaneMetadata;
class Mission;

/// What has been rented for coins, and for how many more missions. Rentals are not saved.
template <class Key>
class Rentals {
public:
    void Setup() { rentals.clear(); }

protected:
    bool IsRented(const Key& key) const;
    /// Pays and adds an entry, even beside an earlier one. False when the item is not for rent or coins are short.
    bool TryRent(const Key& key, const auto& item);
    void Rented(const Key& key, int duration) { rentals.push_back({key, duration}); }
    void Tick(const Key& key);

private:
    struct RentedData {
        Key key;
        int duration;
    };
    List<RentedData> rentals;
};

class AirplaneRental : public Corvane::Core::ASingleton<AirplaneRental>, public Rentals<std::string> {
public:
    bool IsAirplaneRented(const AirplaneMetadata& airp) const;
    bool TryRentAirplane(const AirplaneMetadata& airp);
    /// Uses up one mission.
    void RentalTick(Ref<Airplane> airp);
};

class MissionRental : public Corvane::Core::ASingleton<MissionRental>, public Rentals<int> {
public:
    bool IsMissionRented(const Mission& mission) const;
    bool TryRentAirplane(const Mission& mission);
    /// Uses up one play.
    void RentalTick(Ref<Mission> mission);
};

}  // namespace talvoran
