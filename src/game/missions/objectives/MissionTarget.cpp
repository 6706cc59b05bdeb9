/*
 * Finds the target's renderer at the start and, for a boss, shows a life bar with its AI's name
 * half a second later, unless it has died by then.
 */
#include "game/missions/objectives/MissionTarget.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Type.h"
#include "game/enemies/EnemyAI.h"
#include "game/presentation/hud/HUD.h"

namespace talvoran {

TALVORAN_COMPONENT(MissionTarget);

void MissionTarget::Started() {
    objRenderer = Owner().GetInChildren<Renderer>();
    if (isBoss) StartRoutine(ShowLifeBar());
}

Routine MissionTarget::ShowLifeBar() {
    co_await Seconds(0.5f);
    if (!IsDead()) HUD::Instance()->CreateTgtLifeBar(ai->enemyName);
}

}  // namespace talvoran
