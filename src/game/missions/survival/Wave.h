#pragma once

#include "engine/scene/Component.h"
#include "game/missions/radio/AvtMessage.h"

namespace talvoran::Survival {

/// The enemies that arrive together.
struct Wave {
    enum class SpawnPosition { AIR, AIR_LOW, GROUND };

    struct WavePref {
        Ref<Object> templateObject;  ///< "template" in data
        SpawnPosition spawnPosition = SpawnPosition::AIR;
        int min = 0, max = 0;  ///< the count is drawn from these, `max` excluded
        int ammount = -1;      ///< the count; -1 until it is drawn

        int GetRandomizedAmmount();
        Ref<Object> GetTemplate() const { return templateObject; }

        static void Describe(Type<WavePref>& type);
    };

    float timeToSpawn = 0;  ///< seconds
    List<WavePref> wavePrefs;

    int TotalEnemies();

    static void Describe(Type<Wave>& type);
};

class WaveContainer : public Component {
public:
    List<Wave> waves;

    static void Describe(Type<WaveContainer>& type);
};

/// A mission's containers of waves, in their order.
class WaveGroup : public Component {
public:
    List<Ref<WaveContainer>> waveContainers;

    static void Describe(Type<WaveGroup>& type);
};

}  // namespace talvoran::Survival
