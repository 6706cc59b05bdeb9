#pragma once

#include "game/missions/Mission.h"

namespace talvoran::Survival {

/// A mission whose targets come in waves. Destroying them all clears a wave; the manager decides when it is won.
class SurvivalMission : public Mission {
public:
    Event<> onBeginMission, onCleared, onEnemyAdded, onEnemyKilled;

    void Setup() override { onBeginMission(); }
    void TargetDestroyed(DamageReceiver& tgt) override;
    void AddTarget(DamageReceiver& tgt);
    /// Does nothing for an object that cannot be destroyed.
    void AddTargetFromObject(Ref<Object> object);
    void Cleared() { onCleared(); }

    static void Describe(Type<SurvivalMission>& type);
};

}  // namespace talvoran::Survival
