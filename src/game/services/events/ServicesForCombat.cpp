#include "game/core/Seam.h"
#include "game/enemies/KillReports.h"
#include "game/services/events/GameEventsManager.h"

namespace talvoran {

namespace {

/// Combat's kills count for the achievements and the analytics.
struct ServicesForCombat final : KillReports {
    void EnemyKilled(Ref<EnemyKilledEvent> info) override { GameEventsManager::Instance().EnemyKilled(info); }
} servicesForCombat;
const bool registered = Seam<KillReports>::Register(servicesForCombat);

}  // namespace

}  // namespace talvoran
