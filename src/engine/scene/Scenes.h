#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Event.h"

namespace talvoran {

/// A scene on its way in.
struct SceneLoad {
    std::string name;
    bool allowActivation = true;  ///< while false, the load waits at a progress of 0.9
    float progress = 0;
    bool isDone = false;
};

/// The scenes are the files "scenes/<name>.yaml". One is active at a time. They change at the end of a frame: the old
/// one is destroyed, but for its persistent objects, before the new one is created.
namespace Scenes {

/// An unknown name is logged as an error, and the active scene stays.
void Load(std::string_view name);
/// Takes a frame longer than `Load`. With an unknown name the load is done at once.
std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);
const std::string& ActiveName();
bool Exists(std::string_view name);
/// The scene's place in the sorted list of all scenes, or -1.
int IndexOf(std::string_view name);

/// With the old and the new name, before the new scene's components are created.
Event<std::string, std::string>& OnActiveChanged();
Event<std::string>& OnUnloaded();
/// After the new scene's components have been created.
Event<std::string>& OnLoaded();

/// Called by the engine at the end of a frame.
void FinishLoads();

}  // namespace Scenes
}  // namespace talvoran
