/*
 * Copies the templates of all bundles under a persistent owner, spread over frames by a routine,
 * and sets a shared flag at the end.
 */
#include "game/content/PlayAssetLoader.h"

#include "engine/scene/Type.h"

namespace talvoran {

void AssetBundleDescriptor::Describe(Type<AssetBundleDescriptor>& type) {
    type.Field<&AssetBundleDescriptor::name>().Field<&AssetBundleDescriptor::templatesInstantiatedEditor>();
}

void PlayAssetLoader::Describe(Type<PlayAssetLoader>& type) { type.Field<&PlayAssetLoader::assetBundles>(); }
TALVORAN_COMPONENT(PlayAssetLoader);

void PlayAssetLoader::Created() {
    *AssetsLoaded = false;
    Owner().MakePersistent();
}

Routine PlayAssetLoader::InstantiateAll() {
    for (const AssetBundleDescriptor& bundle : assetBundles) {
        for (const Ref<Object>& source : bundle.templatesInstantiatedEditor) {
            Instantiate(source, Vec3(), Quat(), Owner());
            // The wait follows the last copy too, so the flag is set only after that frame has
            // ended.
            co_await EndOfFrame();
        }
    }
    *AssetsLoaded = true;
}

}  // namespace talvoran
