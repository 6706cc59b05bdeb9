#include "game/missions/survival/Wave.h"

#include "engine/math/Random.h"
#include "engine/scene/Type.h"

namespace talvoran::Survival {

void Wave::WavePref::Describe(Type<WavePref>& type) {
    type.Field("template", &WavePref::templateObject)
        .Field("spawnPosition", &WavePref::spawnPosition)
        .Field("min", &WavePref::min)
        .Field("max", &WavePref::max)
        .Field("ammount", &WavePref::ammount);
}

int Wave::WavePref::GetRandomizedAmmount() {
    if (ammount == -1) ammount = Random::Range(min, max);
    return ammount;
}

void Wave::Describe(Type<Wave>& type) {
    type.Field("timeToSpawn", &Wave::timeToSpawn).Field("wavePrefs", &Wave::wavePrefs);
}

int Wave::TotalEnemies() {
    int total = 0;
    for (WavePref& group : wavePrefs) total += group.GetRandomizedAmmount();
    return total;
}

void WaveContainer::Describe(Type<WaveContainer>& type) { type.Field("waves", &WaveContainer::waves); }
TALVORAN_COMPONENT(WaveContainer);

void WaveGroup::Describe(Type<WaveGroup>& type) { type.Field("waveContainers", &WaveGroup::waveContainers); }
TALVORAN_COMPONENT(WaveGroup);

}  // namespace talvoran::Survival
