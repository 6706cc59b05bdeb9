#pragma once

#include "game/flight/AirplaneStats.h"

namespace talvoran {

/// An aircraft's model. `AirplaneMetadata::InstantiateAirplane` gives it the stats of its record.
class Airplane : public Component, public AirplaneStats {
public:
    bool animOnBoost = false;
    std::string startAnimName, endAnimName;
};

}  // namespace talvoran
