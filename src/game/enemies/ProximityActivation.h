#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

class EnemyAI;

/// Keeps a group switched off while the player is far away. Path followers do not move again after that, so it suits
/// enemies that stand still.
class ProximityActivation : public Component {
public:
    float distance = 0;  ///< metres
    Ref<Object> objectGroup;
    List<Ref<EnemyAI>> enemies;  ///< told to restart when the group comes on
    bool deactvateOnStart = true;

    static void Describe(Type<ProximityActivation>& type);

private:
    void Started() override;
    bool IsPlayerNear() const;
    Routine Disable();
    Routine CheckClose();
    Routine CheckFar();

    Ref<Object> target;
};

}  // namespace talvoran
