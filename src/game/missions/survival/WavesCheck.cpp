/*
 * Compares, during the content check, the height of every group in every wave with the spawn
 * points its manager's spawner has. A height without points is logged as an error, with the place
 * of the group in the data, and the check goes on to the next group. It changes nothing in the
 * content.
 */
#include "engine/scene/Loader.h"
#include "engine/scene/Phase.h"
#include "engine/scene/World.h"
#include "engine/system/Data.h"
#include "game/missions/survival/Spawner.h"
#include "game/missions/survival/SurvivalManager.h"

namespace talvoran::Survival {
namespace {

/// The place of a wave's group within a container's `waves`, or of the whole list.
std::string GroupPlace(const WaveContainer& container, int wave, int group) {
    // The written data is looked up apart from the loaded waves, so it may lack the list or be
    // shorter than the index asks for. Each step then falls back to the nearest place that is
    // known: the whole list, or the wave.
    const Data* waves = WrittenAt(container, "waves");
    if (!waves || !waves->IsList() || wave >= std::ssize(waves->Items())) return PlaceOf(container, "waves");
    const Data* groups = waves->Items()[wave].Find("wavePrefs");
    if (!groups || !groups->IsList() || group >= std::ssize(groups->Items())) return waves->Items()[wave].Place();
    return groups->Items()[group].Place();
}

/// Each group arrives at a height for which the spawner has points.
void CheckWaves() {
    // These names, the field names and the `points` below are all indexed by `SpawnPosition` and
    // must keep its order. GROUND, for instance, is 2 and leads to `growndSpawnPoints`; a new
    // height needs an entry in all three.
    constexpr const char* heights[] = {"AIR", "AIR_LOW", "GROUND"};
    constexpr const char* fields[] = {"airSpawnPoints", "lowAltitudeSpawnPoints", "growndSpawnPoints"};
    for (const Ref<SurvivalManager>& manager :
         World::Get().templateRoot.GetAllInChildren<SurvivalManager>(Include::Inactive)) {
        // Without both of them there is nothing to compare.
        if (!manager->waveGroup || !manager->airSpawner) continue;
        const Spawner& spawner = *manager->airSpawner;
        const List<Ref<Object>>* points[] = {&spawner.airSpawnPoints, &spawner.lowAltitudeSpawnPoints,
                                             &spawner.growndSpawnPoints};
        for (const Ref<WaveContainer>& container : manager->waveGroup->waveContainers) {
            if (!container) continue;
            for (int wave = 0; wave < container->waves.Count(); ++wave)
                for (int group = 0; group < container->waves[wave].wavePrefs.Count(); ++group) {
                    const int height = static_cast<int>(container->waves[wave].wavePrefs[group].spawnPosition);
                    if (points[height]->empty())
                        Log::Error("{}: the group arrives at {}, but the spawner of {} has no {}",
                                   GroupPlace(*container, wave, group), heights[height], PlaceOf(spawner),
                                   fields[height]);
                }
        }
    }
}

// Hooks the check into its phase; nothing else here calls it.
const PhaseHook checking(Phase::ContentCheck, CheckWaves);

}  // namespace
}  // namespace talvoran::Survival
