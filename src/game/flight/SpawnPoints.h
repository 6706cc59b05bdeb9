#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

class PlaneManager;

/// Puts the player's aircraft at its object with the afterburner lit, for show.
class SpawnAirplane : public Component {
public:
    Ref<PlaneManager> pMan;

    static void Describe(Type<SpawnAirplane>& type);

private:
    void Started() override { StartRoutine(Spawn()); }
    Routine Spawn();
};

/// Keeps a spawn point level and turned toward the player.
class SpawnPointController : public Component {
    void Frame() override;
};

}  // namespace talvoran
