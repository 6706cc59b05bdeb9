#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

/// A group of enemies that a mission makes from templates, taking the spawn points in turn.
class EnemyContainer : public Component {
public:
    List<Ref<Object>> templates;
    List<Ref<Object>> spawnPoints;
    bool isTarget = false;

    bool IsReady() const { return !templates.empty() && !spawnPoints.empty(); }
    Ref<Object> Spawn();

    static void Describe(Type<EnemyContainer>& type);

private:
    int prefindex = 0, spwindex = 0;
};

}  // namespace talvoran
