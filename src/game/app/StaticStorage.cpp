/*
 * Keeps a record of game state on a named object that is looked up at each call and lasts across
 * scenes.
 */
#include "game/app/StaticStorage.h"

#include "engine/scene/Type.h"

namespace talvoran {

void GameState::Describe(Type<GameState>& type) {
    type.Field<&GameState::playerName>()
        .Field<&GameState::planeIndex>()
        .Field<&GameState::fuel>()
        .Field<&GameState::bullets>()
        .Field<&GameState::missiles>();
}

void StaticStorage::Describe(Type<StaticStorage>& type) { type.Field<&StaticStorage::gameState>(); }
TALVORAN_COMPONENT(StaticStorage);

StaticStorage& StaticStorage::Instance() {
    Ref<Object> object = SceneRoot().FindChild("STATIC_STORAGE");
    if (!object) object = Object::Create("STATIC_STORAGE");
    // Done for an object that was found as well as for a new one, so one that came with a scene
    // also outlives it.
    object->MakePersistent();
    return object->GetOrAdd<StaticStorage>();
}

}  // namespace talvoran
