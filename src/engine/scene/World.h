#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Scheduler.h"

namespace talvoran {

/// Owns every object, and takes components through their lives: creation, enabling, start, the passes of each frame,
/// and destruction. For the engine's own use.
class World {
public:
    static World& Get();
    World();

    Object sceneRoot;
    Object templateRoot;  ///< never active, and so neither is anything below it
    Scheduler scheduler;

    /// A new object that stays inactive, whatever its own flag says, until `RefreshActivation`.
    Object& MakeObject(Object& parent);
    /// Adds a component without creating it.
    Component& Attach(Object& object, std::unique_ptr<Component> component);
    /// A copy of the tree that is as yet inactive, like a new object.
    Object& Copy(const Object& source, Object& parent);
    /// Changes the place in the tree and nothing else.
    void Move(Object& object, Object& parent);
    /// Brings the trees in line with their flags and parents, and runs the hooks that follow from it.
    void RefreshActivation(const std::vector<Object*>& trees);
    /// Creates, enables or disables the component, as far as is due.
    void Refresh(Component& component);

    void DestroyLater(Entity& entity, float delay);
    void DestroyNow(const std::vector<Object*>& trees);
    void DestroyScene(bool persistentToo);

    void RunStarts();
    void RunStep() { RunPass(Component::StepPass, &Component::Step, "Step"); }
    void RunFrame() { RunPass(Component::FramePass, &Component::Frame, "Frame"); }
    void RunLateFrame() { RunPass(Component::LateFramePass, &Component::LateFrame, "LateFrame"); }
    void RunGui() { RunPass(Component::GuiPass, &Component::Gui, "Gui"); }
    /// Calls the hook on every created component of an active object.
    void NotifyAll(std::string_view hookName, const std::function<void(Component&)>& hook);
    void Notify(Object& object, std::string_view hookName, const std::function<void(Component&)>& hook);
    /// Destroys what is due. What has been destroyed is freed by `FreeDestroyed`, when no game code is running.
    void DestroyDue();
    void FreeDestroyed();

private:
    struct PassList {
        std::vector<Component*> members;  ///< sorted by rank; those that no longer run leave at the frame's end
        std::vector<Component*> joining;
    };
    struct Doomed {
        Ref<Entity> entity;
        double dueAt;
    };

    void RunPass(Component::Pass pass, void (Component::*hook)(), std::string_view hookName);
    void JoinPasses(Component& component);
    void UpdateActiveFlags(Object& object, std::vector<Component*>& changed);
    Object& CopyTree(const Object& source, Object& parent, Remap& remap,
                     std::vector<std::pair<Component*, Component*>>& copies);
    void DestroyNow(Component& component);
    void Retire(const std::vector<Component*>& components);

    std::array<PassList, Component::PassCount> passes;
    std::vector<Ref<Component>> unstarted;
    std::vector<Doomed> doomed;
    std::vector<std::unique_ptr<Entity>> destroyed;
    bool passesNeedSweep = false;
    long long createdCount = 0;
};

}  // namespace talvoran
