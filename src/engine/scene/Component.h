#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/system/List.h"
#include "engine/system/Log.h"
#include "engine/system/PerRun.h"
#include "engine/system/Time.h"

namespace talvoran {

class Camera;
class Collider;
struct Contact;

/// One behaviour of an object. A kind of component overrides the hooks that it needs, says in
/// `static void Describe(Type<Kind>&)` what data may set and call, and is registered in its source file with
/// `TALVORAN_COMPONENT(Kind)` (see Type.h).
class Component : public Entity {
public:
    Object& Owner() const { return *owner; }
    const TypeInfo& Info() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    /// Enabled, on an active object.
    bool IsRunning() const { return running; }
    /// Removes this component, not its object, at the end of the frame.
    void DestroyComponent();

    template <class T>
    Ref<T> Get() const {
        return owner->Get<T>();
    }

    /// Runs the routine up to its first wait. It ends with the object's deactivation, but not when the component is
    /// disabled. On an inactive object nothing happens.
    RoutineHandle StartRoutine(std::string_view name, Routine routine);
    RoutineHandle StartRoutine(Routine routine) { return StartRoutine({}, std::move(routine)); }
    /// Stops every routine of this component that was started under the name.
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    bool IsRoutineRunning(std::string_view name) const;

    /// Delayed calls count game time, go on while disabled or inactive, and die with the component.
    void CallAfter(std::string_view name, float delay, Callback call);
    void CallEvery(std::string_view name, float firstDelay, float period, Callback call);
    void CancelCalls(std::string_view name);
    void CancelAllCalls();
    bool IsCallPending(std::string_view name) const;

    // Hooks that the engine's physics, drawing and window call, inside a `Guard`.
    virtual void Collided(const Contact&) {}
    virtual void TriggerEntered(Collider&) {}
    virtual void TriggerExited(Collider&) {}
    /// On the camera's own object.
    virtual void BeforeCameraDraws(Camera&) {}
    virtual void AfterCameraDraws(Camera&) {}
    /// On the renderer's own object.
    virtual void BecameVisible() {}
    virtual void BecameInvisible() {}
    virtual void FocusChanged(bool /*hasFocus*/) {}
    virtual void PauseChanged(bool /*paused*/) {}
    virtual void LowMemory() {}
    virtual void Quitting() {}

protected:
    /// Once, when the object is first active, whether or not the component is enabled.
    virtual void Created() {}
    virtual void Enabled() {}
    virtual void Disabled() {}
    /// Once, just before the first frame, step or GUI pass.
    virtual void Started() {}
    /// Only for a component that was created.
    virtual void Destroying() {}

private:
    friend class World;
    friend class Scheduler;

    enum Pass { StepPass, FramePass, LateFramePass, GuiPass, PassCount };
    enum class Life : unsigned char { New, Creating, Created, Dying };

    // Overridden at will. These bodies only tell the engine that the component has no use for the pass.
    virtual void Step() { Skip(StepPass); }
    virtual void Frame() { Skip(FramePass); }
    virtual void LateFrame() { Skip(LateFramePass); }
    virtual void Gui() { Skip(GuiPass); }
    void Skip(Pass pass) { skippedPasses |= 1 << pass; }

    Object* owner = nullptr;
    mutable const TypeInfo* info = nullptr;
    long long rank = 0;  ///< its turn in every pass: by type order, then by creation
    Life life = Life::New;
    bool enabled = true;
    bool running = false;
    bool started = false;
    unsigned char skippedPasses = 0;
    unsigned char listedPasses = 0;
    std::vector<std::weak_ptr<RunningRoutine>> routines;
};

template <class T>
Ref<T> Object::Get() const {
    for (const auto& component : components)
        if (T* match = dynamic_cast<T*>(component.get())) return match;
    return {};
}

template <class T>
T& Object::GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? *found : Add<T>();
}

template <class T>
List<Ref<T>> Object::GetAll() const {
    List<Ref<T>> found;
    for (const auto& component : components)
        if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    return found;
}

template <class T>
Ref<T> Object::GetInParent() const {
    for (const Object* object = this; object; object = object->parent)
        if (Ref<T> match = object->Get<T>()) return match;
    return {};
}

template <class T>
Ref<T> Object::GetInChildren(Include include) const {
    if (Ref<T> match = Get<T>()) return match;
    for (const auto& child : children)
        if (child->activeSelf || include == Include::Inactive)
            if (Ref<T> match = child->GetInChildren<T>(include)) return match;
    return {};
}

template <class T>
List<Ref<T>> Object::GetAllInChildren(Include include) const {
    List<Ref<T>> found = GetAll<T>();
    for (const auto& child : children)
        if (child->activeSelf || include == Include::Inactive)
            for (const Ref<T>& match : child->GetAllInChildren<T>(include)) found.push_back(match);
    return found;
}

/// The first component of a kind in the scene.
template <class T>
Ref<T> FindComponent(Include include = Include::Active) {
    return SceneRoot().GetInChildren<T>(include);
}

template <class T>
List<Ref<T>> FindComponents(Include include = Include::Active) {
    return SceneRoot().GetAllInChildren<T>(include);
}

/// Calls a hook on each created component of the object, for as long as the object stays active.
void Notify(Object& object, std::string_view hookName, const std::function<void(Component&)>& hook);

}  // namespace talvoran
