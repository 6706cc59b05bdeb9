#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace talvoran {

struct AssetBundleDescriptor {
    std::string name;
    List<Ref<Object>> templatesInstantiatedEditor;

    static void Describe(Type<AssetBundleDescriptor>& type);
};

/// Copies lists of templates under its own, persistent object: one in each frame, so that no frame stalls.
class PlayAssetLoader : public Component {
public:
    List<AssetBundleDescriptor> assetBundles;
    static inline PerRun<bool> AssetsLoaded;

    static void Describe(Type<PlayAssetLoader>& type);

private:
    void Created() override;
    void Started() override { StartRoutine(InstantiateAll()); }
    Routine InstantiateAll();
};

}  // namespace talvoran
