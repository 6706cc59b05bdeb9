/*
 * Describes waves to the data loader and settles how many enemies each group has. A group's count
 * is drawn at most once and then stored, so later totals agree with the first.
 */
#include "game/missions/survival/Wave.h"

#include "engine/math/Random.h"
#include "engine/scene/Type.h"

namespace talvoran::Survival {

void Wave::WavePref::Describe(Type<WavePref>& type) {
    // `ammount` may be -1, which leaves the count to be drawn; 0 or more fixes it in the data.
    type.Field("template", &WavePref::templateObject)
        .Field<&WavePref::spawnPosition>()
        .Field<&WavePref::min>()
        .Range(0, 100)
        .Field<&WavePref::max>()
        .Range(0, 100)
        .Field<&WavePref::ammount>()
        .Range(-1, 100)
        .Require([](const WavePref& group) { return group.min <= group.max; }, "min is above max");
}

int Wave::WavePref::GetRandomizedAmmount() {
    // With `min` 2 and `max` 5 this stores 2, 3 or 4, and later calls return that number.
    if (ammount == -1) ammount = Random::Range(min, max);
    return ammount;
}

void Wave::Describe(Type<Wave>& type) { type.Field<&Wave::timeToSpawn>().Min(0).Field<&Wave::wavePrefs>(); }

int Wave::TotalEnemies() {
    int total = 0;
    for (WavePref& group : wavePrefs) total += group.GetRandomizedAmmount();
    return total;
}

void WaveContainer::Describe(Type<WaveContainer>& type) { type.Field<&WaveContainer::waves>(); }
TALVORAN_COMPONENT(WaveContainer);

void WaveGroup::Describe(Type<WaveGroup>& type) { type.Field<&WaveGroup::waveContainers>(); }
TALVORAN_COMPONENT(WaveGroup);

}  // namespace talvoran::Survival
