#include "engine/scene/Loader.h"
#include "engine/scene/Phase.h"
#include "engine/scene/World.h"
#include "game/enemies/EnemyAI.h"
#include "game/localization/Localization.h"

namespace talvoran {
namespace {

/// An enemy's name is a key of the game's table; one that the table lacks shows in play as a marker.
void CheckEnemies() {
    const StringTable strings = XmlLangReader::ReadAndParseResource(Localization::GlobalTable);
    for (const Ref<EnemyAI>& enemy : World::Get().templateRoot.GetAllInChildren<EnemyAI>(Include::Inactive))
        if (!enemy->tagName.empty() && !strings.Contains(enemy->tagName))
            Log::Error("{}: tagName names the unknown text {}", PlaceOf(*enemy, "tagName"), enemy->tagName);
}

const PhaseHook checking(Phase::ContentCheck, CheckEnemies);

}  // namespace
}  // namespace talvoran
