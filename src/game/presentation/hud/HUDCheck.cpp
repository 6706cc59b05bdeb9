/*
 * During the content check, goes through the HUDs among the templates, inactive ones included, and
 * holds their icon and name lists to the weapon slots. A name tag that the global string table
 * lacks is logged as an error, and the check goes on.
 */
#include "engine/scene/Loader.h"
#include "engine/scene/Phase.h"
#include "engine/scene/World.h"
#include "game/localization/Localization.h"
#include "game/presentation/hud/HUD.h"
#include "game/weapons/WeaponsCheck.h"

namespace talvoran {
namespace {

/// The display's icons and names stand for the weapon slots, one each.
void CheckHUD() {
    const StringTable strings = XmlLangReader::ReadAndParseResource(Localization::GlobalTable);
    for (const Ref<HUD>& hud : World::Get().templateRoot.GetAllInChildren<HUD>(Include::Inactive)) {
        if (WrittenAt(*hud, "_ammoSprites")) HoldToWeaponSlots(*hud, "_ammoSprites", hud->_ammoSprites.Count());
        // With the names not written there are no tags to look up either, so the rest is skipped.
        if (!WrittenAt(*hud, "_ammoStringLocalization")) continue;
        HoldToWeaponSlots(*hud, "_ammoStringLocalization", hud->_ammoStringLocalization.Count());
        for (const std::string& tag : hud->_ammoStringLocalization)
            if (!strings.Contains(tag))
                Log::Error("{}: _ammoStringLocalization names the unknown text {}",
                           PlaceOf(*hud, "_ammoStringLocalization"), tag);
    }
}

const PhaseHook checking(Phase::ContentCheck, CheckHUD);

}  // namespace
}  // namespace talvoran
