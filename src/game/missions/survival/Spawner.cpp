/*
 * Spawn goes through a wave's groups in a routine, spreading the copies over frames, and raises
 * finishedSpawning after the last. SpawnWavePref makes one group at once, without that event. Both
 * take turns through the spawn points for the group's height, and SpawnNext raises onSpawned for
 * each copy.
 */
#include "game/missions/survival/Spawner.h"

#include "engine/math/Random.h"
#include "engine/scene/Type.h"

namespace talvoran::Survival {

void Spawner::Describe(Type<Spawner>& type) {
    type.Field<&Spawner::airSpawnPoints>()
        .Field<&Spawner::lowAltitudeSpawnPoints>()
        .Field<&Spawner::growndSpawnPoints>()
        .Field<&Spawner::randomizeOffset>()
        .Field<&Spawner::randomRate>()
        .Min(0)
        .Field<&Spawner::onSpawned>()
        .Field<&Spawner::finishedSpawning>();
}
TALVORAN_COMPONENT(Spawner);

// The routine holds a reference across frames, so the wave must outlive it.
void Spawner::Spawn(Wave& wave) { StartRoutine("Spawning", Spawning(wave)); }

Routine Spawner::Spawning(Wave& wave) {
    int madeThisFrame = 0;
    for (Wave::WavePref& group : wave.wavePrefs)
        for (int i = 0; i < group.GetRandomizedAmmount(); ++i) {
            // Tests the count before this copy and adds the copy to it. If MaxPerFrame were 3, the
            // fourth would wait for the next frame and count as its first, hence the 1 below.
            if (std::exchange(madeThisFrame, madeThisFrame + 1) == MaxPerFrame) {
                co_await NextFrame();
                madeThisFrame = 1;
            }
            SpawnNext(group.GetTemplate(), GetNextSpawnPoint(group.spawnPosition));
        }
    finishedSpawning();
}

void Spawner::SpawnWavePref(Wave::WavePref& group) {
    for (int i = 0; i < group.GetRandomizedAmmount(); ++i)
        SpawnNext(group.GetTemplate(), GetNextSpawnPoint(group.spawnPosition));
}

Object& Spawner::GetNextSpawnPoint(Wave::SpawnPosition height) {
    const auto take = [](const List<Ref<Object>>& points, int& index) -> Object& {
        Object& point = *points[index];
        // Three points are used as 0, 1, 2, 0. The list must not be empty, or the read above and
        // this remainder fail.
        index = (index + 1) % points.Count();
        return point;
    };
    // Each height has its own index, which carries on from one group or wave to the next.
    if (height == Wave::SpawnPosition::AIR) return take(airSpawnPoints, airSpwnIndx);
    if (height == Wave::SpawnPosition::AIR_LOW) return take(lowAltitudeSpawnPoints, lowAltSpwnIndx);
    return take(growndSpawnPoints, groundSpwnIndx);
}

void Spawner::SpawnNext(Ref<Object> enemy, const Object& point) {
    Vec3 position = point.Position();
    // Drawn separately for each axis, height included: a randomRate of 5 shifts each by up to 5
    // either way.
    if (randomizeOffset)
        for (int axis = 0; axis < 3; ++axis) position[axis] += Random::Range(-randomRate, randomRate);
    onSpawned(Instantiate(enemy, position, point.Rotation()));
}

}  // namespace talvoran::Survival
