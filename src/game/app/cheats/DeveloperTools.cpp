/*
 * At creation it either removes its own object, when developer mode is off, or gathers the
 * developer templates into one asset bundle and moves that into the loader beside it.
 */
#include "game/app/cheats/DeveloperTools.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/scene/Type.h"
#include "engine/system/Paths.h"
#include "game/content/PlayAssetLoader.h"

namespace talvoran {

void DeveloperTools::Describe(Type<DeveloperTools>& type) { type.Order(-10); }
TALVORAN_COMPONENT(DeveloperTools);

void DeveloperTools::Created() {
    if (!Engine::IsDeveloper()) {
        Owner().SetActive(false);
        return Owner().Destroy();
    }
    const Ref<PlayAssetLoader> loader = Get<PlayAssetLoader>();
    // Without a loader on the object there is nothing to fill, and the object stays.
    if (!loader) return;
    AssetBundleDescriptor tools{.name = Folder};
    // The listing looks under "templates/developer", whereas LoadTemplate gets the path without
    // "templates/", so the folder is put before each listed name again.
    for (const std::string& name : Paths::ListContent(fmt::format("templates/{}", Folder), ".yaml"))
        tools.templatesInstantiatedEditor.push_back(LoadTemplate(fmt::format("{}/{}", Folder, name)));
    loader->assetBundles.push_back(std::move(tools));
}

}  // namespace talvoran
