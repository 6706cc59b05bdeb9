/*
 * Keeps loaded assets alive by holding shared pointers to them, grouped by the scene that was
 * active when they were marked. A change of active scene selects the group for later marks, and an
 * unloaded scene has its group dropped on the next frame. The instantiating functions only copy
 * templates and mark nothing here.
 */
#include "game/content/LodablesWithAutomaticUnload.h"

#include "engine/Engine.h"
#include "engine/scene/Phase.h"
#include "engine/scene/Scenes.h"
#include "game/core/Collections.h"

namespace talvoran::LodablesWithAutomaticUnload {

namespace {

struct State {
    int _currentScene = 0;
    // From scene index to reference path to asset. A `shared_ptr<const void>` can own an asset of
    // any type and still destroys it correctly.
    OrderedMap<int, OrderedMap<std::string, std::shared_ptr<const void>>> _assetReferencesPerScene;
};
PerRun<State> state;

void HandleActiveSceneChanged(const std::string&, const std::string& next) {
    state->_currentScene = Scenes::IndexOf(next);
    if (state->_currentScene < 0) Log::Error("[LodablesWithAutomaticUnload] Build index is < 0");
}

// A frame later, so that what the next scene wants too is not loaded twice.
void HandleSceneUnloaded(const std::string& scene) {
    Engine::CallNextFrame([index = Scenes::IndexOf(scene)] { state->_assetReferencesPerScene.Remove(index); });
}

void InitializeOnLoadMethod() {
    Scenes::OnActiveChanged().Subscribe(HandleActiveSceneChanged);
    Scenes::OnUnloaded().Subscribe(HandleSceneUnloaded);
}
const PhaseHook initializing(Phase::BeforeFirstScene, InitializeOnLoadMethod);

Ref<Object> TemplateOf(const AssetReference& reference) {
    if (!reference.IsTemplate()) throw std::runtime_error("\"" + reference.path + "\" names no template");
    return LoadTemplate(reference.path.substr(1));
}

}  // namespace

void MarkAssetReferenceAsLoaded(const AssetReference& reference, std::shared_ptr<const void> asset) {
    auto& perScene = state->_assetReferencesPerScene;
    // An asset belongs to the latest scene that asked: marked in scene 2 and then in scene 5, it
    // stays when 2 unloads. The loop's entries are const, hence the second look-up, which finds an
    // existing key and so adds nothing while iterating.
    for (const auto& entry : perScene) perScene[entry.first].Remove(reference.path);
    perScene.GetOrConstruct(state->_currentScene)[reference.path] = std::move(asset);
}

Ref<Object> InstantiateWithAutomaticUnload(const AssetReference& reference, Ref<Object> parent,
                                           bool instantiateInWorldSpace) {
    return Instantiate(TemplateOf(reference), parent, instantiateInWorldSpace);
}

Ref<Object> InstantiateWithAutomaticUnload(const AssetReference& reference, Vec3 position, Quat rotation,
                                           Ref<Object> parent) {
    return Instantiate(TemplateOf(reference), position, rotation, parent);
}

}  // namespace talvoran::LodablesWithAutomaticUnload
