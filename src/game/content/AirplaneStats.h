#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace talvoran {

/// The facts of an aircraft. Its catalogue record states them, and its model takes them from there.
struct AirplaneStats {
    int id = 0;  ///< the catalogue id that profiles store; on the player's model, the pack index
    std::string pName;
    bool carrierLanding = false;
    bool costCoins = false;  ///< rented for coins rather than bought
    int coinsPrice = 0;
    int rentalDuration = 2;  ///< missions
    int price = 0;
    float agility = 0;
    float speed = 0;          ///< m/s at cruise
    float boostSpeed = 0;     ///< m/s
    float boostTime = 0;      ///< seconds at top speed
    float boostCooldown = 0;  ///< seconds
    float boostAccel = 100;   ///< m/s²
    float defense = 0;        ///< total life
    List<int> ammoLimit;      ///< by weapon slot

    /// For the `Describe` of a class that derives from this.
    static void DescribeStats(auto& type) {
        type.template Field<&AirplaneStats::id>()
            .template Field<&AirplaneStats::pName>()
            .template Field<&AirplaneStats::carrierLanding>()
            .template Field<&AirplaneStats::costCoins>()
            .template Field<&AirplaneStats::coinsPrice>()
            .Min(0)
            .template Field<&AirplaneStats::rentalDuration>()
            .Min(0)
            .template Field<&AirplaneStats::price>()
            .Min(0)
            .template Field<&AirplaneStats::agility>()
            .Min(0)
            .template Field<&AirplaneStats::speed>()
            .Min(0)
            .template Field<&AirplaneStats::boostSpeed>()
            .Min(0)
            .template Field<&AirplaneStats::boostTime>()
            .Min(0)
            .template Field<&AirplaneStats::boostCooldown>()
            .Min(0)
            .template Field<&AirplaneStats::boostAccel>()
            .Min(0)
            .template Field<&AirplaneStats::defense>()
            .Min(0)
            .template Field<&AirplaneStats::ammoLimit>()
            .Range(0, 9999);
    }
};

}  // namespace talvoran
