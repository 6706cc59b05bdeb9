#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/system/PerRun.h"

namespace talvoran {

class Data;
class Reader;

/// A picture, mesh, clip or the like, shared by all who use it. A kind of asset has
/// `static std::shared_ptr<Kind> Load(const std::string& contentPath)`, which raises an error on failure. In data,
/// an asset is its content path, such as "art/ui/panel.png".
template <class T>
using Asset = std::shared_ptr<T>;

template <class T>
inline PerRun<std::unordered_map<std::string, std::weak_ptr<T>>> loadedAssets;

/// Loads the asset, unless somebody still holds it.
template <class T>
Asset<T> LoadAsset(const std::string& path) {
    Asset<T> asset = (*loadedAssets<T>)[path].lock();
    if (!asset) {
        asset = T::Load(path);
        (*loadedAssets<T>)[path] = asset;
    }
    return asset;
}

/// Names an asset, or a template as "@name", that is loaded only when it is wanted. Reading it from data checks that
/// it leads somewhere.
struct AssetReference {
    std::string path;

    bool IsSet() const { return !path.empty(); }
    bool IsTemplate() const { return path.starts_with('@'); }
    bool operator==(const AssetReference&) const = default;
    void Read(const Data& data, Reader& reader);
};

}  // namespace talvoran
