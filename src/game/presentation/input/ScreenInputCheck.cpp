#include <set>

#include "engine/scene/Loader.h"
#include "engine/scene/Phase.h"
#include "engine/scene/World.h"
#include "engine/system/Paths.h"
#include "game/presentation/hud/UIManager.h"
#include "game/presentation/input/ScreenInput.h"

namespace talvoran {
namespace {

/// The pictures of the weapon buttons are named in code; each controls' layer must hold them all. Every scene with a
/// flight rig holds a copy of the same layers, which are named once.
void CheckWeaponPictures() {
    std::set<std::string> named;
    std::vector<const char*> pictures(ScreenInput::WeaponPictures.begin(), ScreenInput::WeaponPictures.end());
    pictures.push_back(ScreenInput::PressedWeaponPicture);
    for (const Ref<UIManager>& manager : World::Get().templateRoot.GetAllInChildren<UIManager>(Include::Inactive))
        for (const Ref<SpriteLayer>& layer : {manager->screenInput_normal, manager->screenInput_boost}) {
            if (!layer) continue;
            for (const char* picture : pictures)
                if (Paths::FindContent(layer->atlas + '/' + picture).empty())
                    if (std::string fault = fmt::format("{}: the atlas {} has no {}, which a weapon button shows",
                                                        PlaceOf(*layer, "atlas"), layer->atlas, picture);
                        named.insert(fault).second)
                        Log::Error(fault);
        }
}

const PhaseHook checking(Phase::ContentCheck, CheckWeaponPictures);

}  // namespace
}  // namespace talvoran
