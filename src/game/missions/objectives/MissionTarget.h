#pragma once

#include "game/enemies/DamageReceiver.h"

namespace talvoran {

/// A destructible target with a plainer start: it leaves its smoke, its aim assist and its map marker as they are.
class MissionTarget : public DamageReceiver {
    void Started() override;
    Routine ShowLifeBar();
};

}  // namespace talvoran
