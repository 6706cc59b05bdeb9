#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

/// Loads catalogue assets by reference, and keeps each loaded for as long as the scene that asked for it last. Assets
/// are shared, so letting go of one never takes it from somebody who still uses it.
namespace talvoran::LodablesWithAutomaticUnload {

/// Holds the asset until one frame after the active scene has gone.
void MarkAssetReferenceAsLoaded(const AssetReference& reference, std::shared_ptr<const void> asset);

/// Null for an unset reference.
template <class T>
Asset<T> LoadAssetWithAutomaticUnload(const AssetReference& reference) {
    if (!reference.IsSet()) return nullptr;
    Asset<T> asset = LoadAsset<T>(reference.path);
    MarkAssetReferenceAsLoaded(reference, asset);
    return asset;
}

/// Copies the template that the reference names. The copy's assets go with it.
Ref<Object> InstantiateWithAutomaticUnload(const AssetReference& reference, Ref<Object> parent,
                                           bool instantiateInWorldSpace);
Ref<Object> InstantiateWithAutomaticUnload(const AssetReference& reference, Vec3 position, Quat rotation,
                                           Ref<Object> parent);

}  // namespace talvoran::LodablesWithAutomaticUnload
