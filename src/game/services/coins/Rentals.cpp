/*
 * Keeps rentals as a list of entries, each a key with the uses left, and a key is rented while an
 * entry for it remains. The two classes at the end only supply the key: the airplane's name or the
 * mission's id.
 */
#include "game/services/coins/Rentals.h"

#include <algorithm>

#include "game/content/AirplaneMetadata.h"
#include "game/flight/Airplane.h"
#include "game/missions/Mission.h"
#include "game/services/coins/ZarvelIAP.h"

namespace talvoran {

template <class Key>
bool Rentals<Key>::IsRented(const Key& key) const {
    return std::ranges::find(rentals, key, &RentedData::key) != rentals.end();
}

template <class Key>
bool Rentals<Key>::TryRent(const Key& key, const auto& item) {
    // The flag is tested first, so that no coins are taken for an item that is not for rent.
    if (!item.costCoins || !ZarvelIAP::Instance().TryTakeCoins(item.coinsPrice)) return false;
    Rented(key, item.rentalDuration);
    return true;
}

template <class Key>
void Rentals<Key>::Tick(const Key& key) {
    // A duration of 2 drops to 1, and the next tick removes the entry. Returning at once avoids
    // indexing a list that has just shifted.
    for (int i = 0; i < rentals.Count(); ++i)
        if (rentals[i].key == key && --rentals[i].duration <= 0) return rentals.RemoveAt(i);
}

bool AirplaneRental::IsAirplaneRented(const AirplaneMetadata& airp) const { return IsRented(airp.pName); }
bool AirplaneRental::TryRentAirplane(const AirplaneMetadata& airp) { return TryRent(airp.pName, airp); }

void AirplaneRental::RentalTick(Ref<Airplane> airp) {
    if (airp) Tick(airp->pName);
}

bool MissionRental::IsMissionRented(const Mission& mission) const { return IsRented(mission.missionID); }
bool MissionRental::TryRentAirplane(const Mission& mission) { return TryRent(mission.missionID, mission); }

void MissionRental::RentalTick(Ref<Mission> mission) {
    if (mission) Tick(mission->missionID);
}

}  // namespace talvoran
