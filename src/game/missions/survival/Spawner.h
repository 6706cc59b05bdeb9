#pragma once

#include "game/missions/survival/Wave.h"

namespace talvoran::Survival {

/// Carries the object just created.
using ObjectSpawned = Event<Ref<Object>>;

/// Creates the enemies of a wave, taking the points of each height in rotation.
class Spawner : public Component {
public:
    List<Ref<Object>> airSpawnPoints, lowAltitudeSpawnPoints, growndSpawnPoints;
    bool randomizeOffset = true;
    float randomRate = 300;  ///< metres to either side, on each axis
    ObjectSpawned onSpawned;
    Event<> finishedSpawning;

    /// The most objects made in one frame; a larger wave goes on in the next frames.
    static constexpr int MaxPerFrame = 100;

    void Spawn(Wave& wave);
    void SpawnWavePref(Wave::WavePref& group);
    Object& GetNextSpawnPoint(Wave::SpawnPosition height);
    void SpawnNext(Ref<Object> enemy, const Object& point);

    static void Describe(Type<Spawner>& type);

private:
    Routine Spawning(Wave& wave);

    int airSpwnIndx = 0, lowAltSpwnIndx = 0, groundSpwnIndx = 0;
};

}  // namespace talvoran::Survival
