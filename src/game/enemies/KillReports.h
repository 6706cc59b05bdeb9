#pragma once

#include "engine/scene/Ref.h"

namespace talvoran {

class EnemyKilledEvent;

/// Where each kill goes for the achievements and the analytics. The services implement it (see `Seam`).
class KillReports {
public:
    /// `info` is absent for an enemy whose death counts towards no achievement.
    virtual void EnemyKilled(Ref<EnemyKilledEvent> info) = 0;

protected:
    ~KillReports() = default;
};

}  // namespace talvoran
