/*
 * Queues scene loads and opens them in FinishLoads, which has to be called repeatedly. A load
 * below HeldProgress is only raised to it, and a later call swaps the scene once allowActivation
 * is set. The old scene is destroyed before the new one is built.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>

#include "engine/scene/Loader.h"
#include "engine/scene/World.h"
#include "engine/system/Paths.h"
#include "engine/system/Screen.h"

namespace talvoran::Scenes {
namespace {

constexpr float HeldProgress = 0.9f;

struct State {
    std::string active;
    std::vector<std::shared_ptr<SceneLoad>> loads;
    std::vector<std::string> names = Paths::ListContent("scenes", ".yaml");
    Event<std::string, std::string> onActiveChanged;
    Event<std::string> onUnloaded;
    Event<std::string> onLoaded;
};
PerRun<State> state;

void SwapTo(const std::string& name) {
    World& world = World::Get();
    world.DestroyScene(false);
    const std::string previous = std::exchange(state->active, name);
    if (!previous.empty()) state->onUnloaded(previous);
    Screen::TakeNextSize();
    state->onActiveChanged(previous, name);

    // Below templateRoot nothing is active, so the scene can be built whole before any of its
    // components wake.
    Object& holder = world.MakeObject(world.templateRoot);
    BuildScene(name, holder);
    std::vector<Object*> roots;
    for (const Ref<Object>& root : holder.Children()) {
        world.Move(*root, world.sceneRoot);
        roots.push_back(root.Get());
    }
    holder.DestroyNow();
    // All roots are activated in one call after the last move, so components that wake can find
    // the objects of every root.
    world.RefreshActivation(roots);

    for (Object* root : roots)
        for (const Ref<Component>& component : root->GetAllInChildren<Component>())
            if (component && component->Owner().IsActive())
                Guard(component.Get(), "FocusChanged", [&] { component->FocusChanged(true); });
    state->onLoaded(name);
    Log::Info("The scene {} is open", name);
}

}  // namespace

std::shared_ptr<SceneLoad> LoadAsync(std::string_view name) {
    auto load = std::make_shared<SceneLoad>(SceneLoad{std::string(name)});
    if (Exists(name)) {
        state->loads.push_back(load);
    } else {
        Log::Error("There is no scene \"{}\"", name);
        // An unknown name is never queued, so it is marked done at once for whoever waits on it.
        load->isDone = true;
    }
    return load;
}

// Starting at HeldProgress saves a round: the next FinishLoads can open the scene.
void Load(std::string_view name) { LoadAsync(name)->progress = HeldProgress; }

void FinishLoads() {
    // Walks a copy, because SwapTo runs listeners and components that may queue further loads.
    for (const auto& load : std::vector(state->loads)) {
        if (load->progress < HeldProgress) {
            load->progress = HeldProgress;
        } else if (load->allowActivation) {
            SwapTo(load->name);
            load->progress = 1;
            load->isDone = true;
        }
    }
    // A held load that nobody can release any more is dropped.
    std::erase_if(state->loads,
                  [](const auto& load) { return load->isDone || (!load->allowActivation && load.use_count() == 1); });
}

const std::string& ActiveName() { return state->active; }

bool Exists(std::string_view name) { return IndexOf(name) >= 0; }

int IndexOf(std::string_view name) {
    // A miss lists the folder again, so a scene file added during the run is found.
    if (std::ranges::find(state->names, name) == state->names.end())
        state->names = Paths::ListContent("scenes", ".yaml");
    const auto found = std::ranges::find(state->names, name);
    return found == state->names.end() ? -1 : static_cast<int>(found - state->names.begin());
}

Event<std::string, std::string>& OnActiveChanged() { return state->onActiveChanged; }
Event<std::string>& OnUnloaded() { return state->onUnloaded; }
Event<std::string>& OnLoaded() { return state->onLoaded; }

}  // namespace talvoran::Scenes
