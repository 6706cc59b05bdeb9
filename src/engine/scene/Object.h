#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Value.h"
#include "engine/system/List.h"

namespace talvoran {

class Component;
struct TypeInfo;
template <class T>
class Type;

enum class Space { Self, World };
enum class Include { Active, Inactive };

/// Lets the content check know that code adds this kind of component. Returns true.
bool NoteMadeByCode(const std::type_info& kind);
/// Set before `main` for every kind that some code adds with `Object::Add`, whether or not that code has run.
template <class T>
inline const bool addedByCode = NoteMadeByCode(typeid(T));

/// A thing in a scene: a name, a place, children, and the components that give it behaviour. A template is a tree of
/// objects too, which can be read and copied but is never active.
class Object final : public Entity {
public:
    std::string name;
    std::string tag;
    int layer = 0;

    /// A new, empty and active object.
    static Ref<Object> Create(std::string name, Ref<Object> parent = {});
    /// The first active object with that name, or at that path ("Rig/Camera").
    static Ref<Object> Find(std::string_view name);
    static Ref<Object> FindWithTag(std::string_view tag);
    static List<Ref<Object>> FindAllWithTag(std::string_view tag);

    Object();
    ~Object() override;

    bool IsActiveSelf() const { return activeSelf; }
    /// Active itself, and so are all above it.
    bool IsActive() const { return active; }
    void SetActive(bool on);
    bool IsTemplate() const;
    /// Keeps this object's whole tree when the scene changes.
    void MakePersistent();
    /// At the end of the frame, or of the first frame after `delay` seconds of game time.
    void Destroy(float delay = 0);
    void DestroyNow();

    Ref<Object> Parent() const { return parent && parent->parent ? parent : nullptr; }
    Object& Root();
    /// An absent parent makes this a root of the scene.
    void SetParent(Ref<Object> newParent, bool keepWorldPose = true);
    int ChildCount() const { return static_cast<int>(children.size()); }
    Object& Child(int index) const { return *children[index]; }
    /// A copy of the list, which is safe to walk while it changes.
    List<Ref<Object>> Children() const;
    /// Follows a path of names ("Panel/Title"), active or not.
    Ref<Object> FindChild(std::string_view path) const;
    /// The nearest object of that name at any depth below, active or not.
    Ref<Object> FindDescendant(std::string_view wanted) const;
    /// True for the object itself too.
    bool IsWithin(const Object& ancestor) const;
    int SiblingIndex() const;
    /// An index out of range puts it last.
    void SetSiblingIndex(int index);
    std::string Path() const;

    const Pose& LocalPose() const { return local; }
    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalScale() const { return local.scale; }
    Vec3 LocalEuler() const { return EulerAngles(local.rotation); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(talvoran::Euler(degrees)); }

    const Pose& WorldPose() const {
        if (worldStale) RefreshWorldPose();
        return world;
    }
    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 Euler() const { return EulerAngles(Rotation()); }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 PointToWorld(Vec3 point) const { return WorldPose().Apply(point); }
    Vec3 PointToLocal(Vec3 point) const { return WorldPose().Undo(point); }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(talvoran::Euler(degrees)); }
    void Translate(Vec3 offset, Space space = Space::Self);
    void Rotate(Quat turn, Space space = Space::Self);
    void Rotate(Vec3 degrees, Space space = Space::Self) { Rotate(talvoran::Euler(degrees), space); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    /// Does nothing when the point is the object's own position.
    void LookAt(Vec3 point, Vec3 up = Axis::Up);
    /// Changes whenever the world pose has been written, also through a parent.
    unsigned PoseVersion() const { return WorldPose(), poseVersion; }

    /// Where this frame shows the object: what physics steps move is drawn between its last two steps.
    Pose DrawnPose() const;
    /// Shows the object where it is at once, after a jump that should not be seen as motion.
    void Teleported();

    /// The new component is created and enabled inside this call if the object is active.
    template <class T>
    T& Add() {
        (void)addedByCode<T>;
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    Component& Add(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // The searches for components are defined in Component.h.
    template <class T>
    Ref<T> Get() const;
    template <class T>
    T& GetOrAdd();
    template <class T>
    List<Ref<T>> GetAll() const;
    /// Looks at this object, then at those above it.
    template <class T>
    Ref<T> GetInParent() const;
    /// Looks at this object, then depth first at those below it.
    template <class T>
    Ref<T> GetInChildren(Include include = Include::Active) const;
    template <class T>
    List<Ref<T>> GetAllInChildren(Include include = Include::Active) const;

    /// Calls the operation on every component of this object that describes one of that name, if it is active.
    void Send(std::string_view operation, const Value& value = {});
    void SendUpward(std::string_view operation, const Value& value = {});
    void SendDownward(std::string_view operation, const Value& value = {});

    static void Describe(Type<Object>& type);

private:
    friend class World;
    friend class Component;

    void RefreshWorldPose() const;
    void MarkMoved();
    bool MovedInLastStep() const;
    void RememberPoseBeforeStep();
    bool IsInterpolated() const;

    Object* parent = nullptr;
    List<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool active = false;
    bool persistent = false;
    bool dying = false;

    Pose local;
    mutable Pose world;
    mutable bool worldStale = true;
    mutable unsigned poseVersion = 0;
    Vec3 positionBeforeStep;
    Quat rotationBeforeStep;
    int movedInStep = -1;
    int teleportedInStep = -1;
};

/// The template "templates/<name>.yaml", loaded once. A missing one raises an error.
Ref<Object> LoadTemplate(std::string_view name);
/// The template that the code knows by a plain name: "templates/resources/<name>.yaml". Absent when missing.
Ref<Object> LoadResource(std::string_view name);

/// Copies a template, or any object, with all below it. References within the tree lead to the copies.
Ref<Object> Instantiate(Ref<Object> source, Ref<Object> parent = {}, bool keepWorldPose = false);
Ref<Object> Instantiate(Ref<Object> source, Vec3 position, Quat rotation, Ref<Object> parent = {});

/// The hidden object above everything in the scene, for walking it.
Object& SceneRoot();

}  // namespace talvoran
