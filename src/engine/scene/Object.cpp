/*
 * Keeps the tree of scene objects and works out where each is and where it is drawn. Changes to
 * the tree and to activity go through World, and RefreshActivation follows them once the object is
 * in place. Only the local pose is set directly: a setter marks the object and all below it stale,
 * and the next read of a world pose recomputes it from the parents down. Setters called during a
 * physics step also remember the pose from before it, from which DrawnPose interpolates.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <deque>

#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace talvoran {
namespace {

/// Depth first; stops at the first object for which `visit` is true.
template <class Visit>
Object* VisitActive(const Object& tree, const Visit& visit) {
    // The tree's own top is not visited, and an inactive child hides its whole subtree.
    for (int i = 0; i < tree.ChildCount(); ++i) {
        Object& child = tree.Child(i);
        if (!child.IsActive()) continue;
        if (visit(child)) return &child;
        if (Object* found = VisitActive(child, visit)) return found;
    }
    return nullptr;
}

// A handle whose target has been destroyed counts as absent too, so the object then lands at the
// top of the scene.
Object& OrSceneRoot(Ref<Object> parent) { return parent ? *parent : SceneRoot(); }

}  // namespace

Object& SceneRoot() { return World::Get().sceneRoot; }

Object::Object() = default;
Object::~Object() = default;

// Lambdas stand in for methods with default arguments, which a member pointer would demand from
// the caller. SetParent therefore keeps the world pose here, and Destroy has no delay.
void Object::Describe(Type<Object>& type) {
    type.Property("active", &Object::IsActiveSelf, &Object::SetActive)
        .Property("position", &Object::LocalPosition, &Object::SetLocalPosition)
        .Property("rotation", &Object::LocalEuler, &Object::SetLocalEuler)
        .Property("scale", &Object::LocalScale, &Object::SetLocalScale)
        .Field<&Object::name>()
        .Operation("SetActive", &Object::SetActive)
        .Operation("Destroy", [](Object& self) { self.Destroy(); })
        .Operation("SetParent", [](Object& self, Ref<Object> parent) { self.SetParent(parent); })
        .Operation("Send", [](Object& self, std::string operation) { self.Send(operation); });
}

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
    Object& object = World::Get().MakeObject(OrSceneRoot(parent));
    object.name = std::move(name);
    World::Get().RefreshActivation({&object});
    return object;
}

Ref<Object> Object::Find(std::string_view name) {
    const std::size_t slash = name.find('/');
    Ref<Object> found;
    VisitActive(SceneRoot(), [&](Object& object) {
        // For "Rig/Camera" the walk stops at a "Rig" only if an active "Camera" lies below it,
        // otherwise it tries the next "Rig". FindChild ignores activity, hence the check on the
        // end of the path.
        if (object.name != name.substr(0, slash)) return false;
        const Ref<Object> end = slash == std::string_view::npos ? object : object.FindChild(name.substr(slash + 1));
        if (end && end->active) found = end;
        return static_cast<bool>(found);
    });
    return found;
}

Ref<Object> Object::FindWithTag(std::string_view tag) {
    return VisitActive(SceneRoot(), [&](Object& object) { return object.tag == tag; });
}

List<Ref<Object>> Object::FindAllWithTag(std::string_view tag) {
    List<Ref<Object>> found;
    VisitActive(SceneRoot(), [&](Object& object) {
        if (object.tag == tag) found.push_back(object);
        return false;
    });
    return found;
}

void Object::SetActive(bool on) {
    if (activeSelf == on) return;
    activeSelf = on;
    World::Get().RefreshActivation({this});
}

bool Object::IsTemplate() const { return IsWithin(World::Get().templateRoot); }
void Object::MakePersistent() { Root().persistent = true; }
void Object::Destroy(float delay) { World::Get().DestroyLater(*this, delay); }
void Object::DestroyNow() { World::Get().DestroyNow({this}); }

Object& Object::Root() { return Parent() ? parent->Root() : *this; }

void Object::SetParent(Ref<Object> newParent, bool keepWorldPose) {
    Object& target = OrSceneRoot(newParent);
    // Setting the same parent again changes nothing, not even the place among the siblings.
    if (&target == parent || !IsAlive()) return;
    if (target.IsWithin(*this)) throw std::logic_error("\"" + name + "\" cannot become its own descendant");
    // Must come before the move, while Position and Rotation still follow the old parent. A world
    // scale of 6 under a parent of scale 2 becomes a local 3.
    if (keepWorldPose) {
        const Pose& above = target.WorldPose();
        local = {above.Undo(Position()), Normalized(Inverse(above.rotation) * Rotation()),
                 Pose{.scale = above.scale}.Undo(WorldPose().scale)};
    }
    World::Get().Move(*this, target);
    // The pose from before the step was relative to the old parent, so interpolating from it would
    // mix two spaces.
    Teleported();
    World::Get().RefreshActivation({this});
}

List<Ref<Object>> Object::Children() const {
    List<Ref<Object>> list;
    for (const auto& child : children) list.push_back(child.get());
    return list;
}

// Follows only the first child that matches each name: if that one lacks the rest of the path, a
// later sibling of the same name is not tried.
Ref<Object> Object::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children)
        if (child->name == path.substr(0, slash))
            return slash == std::string_view::npos ? *child : child->FindChild(path.substr(slash + 1));
    return {};
}

// Goes breadth first, so a shallow match wins over a deeper one that comes earlier in the tree.
// The object itself is not tested.
Ref<Object> Object::FindDescendant(std::string_view wanted) const {
    for (std::deque<const Object*> open{this}; !open.empty(); open.pop_front()) {
        for (const auto& child : open.front()->children) {
            if (child->name == wanted) return *child;
            open.push_back(child.get());
        }
    }
    return {};
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

// Needs a parent, so it must not be called on the hidden root.
int Object::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(parent->children, this, &std::unique_ptr<Object>::get) -
                            parent->children.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!IsAlive()) return;
    auto& siblings = parent->children;
    // The index counts after the removal: in A B C D, moving A to 2 gives B C A D. With four
    // siblings, 9 or -1 becomes 3, the end.
    if (!siblings.HasIndex(index)) index = siblings.Count() - 1;
    const int oldIndex = SiblingIndex();
    std::unique_ptr<Object> self = std::move(siblings[oldIndex]);
    siblings.RemoveAt(oldIndex);
    siblings.insert(siblings.begin() + index, std::move(self));
}

std::string Object::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

void Object::RefreshWorldPose() const {
    // Objects directly below the hidden root take their local pose as it is, and the position and
    // rotation setters make the same exception.
    world = parent && parent->parent ? parent->WorldPose() * local : local;
    worldStale = false;
    ++poseVersion;
}

void Object::MarkMoved() {
    // Below a stale object all are stale already.
    if (std::exchange(worldStale, true)) return;
    for (const auto& child : children) child->MarkMoved();
}

bool Object::MovedInLastStep() const { return movedInStep == Time::StepCount() && teleportedInStep != movedInStep; }

// Call before writing the local pose. Only the first change within a step is kept: moving from 0
// to 1 and then to 3 leaves 0 as the start.
void Object::RememberPoseBeforeStep() {
    if (std::exchange(movedInStep, Time::StepCount()) == Time::StepCount()) return;
    positionBeforeStep = local.position;
    rotationBeforeStep = local.rotation;
}

// What a frame adds to a stepped object shows in full at once, so it is added to both ends of the interpolation.
void Object::SetLocalPosition(Vec3 position) {
    if (Time::InStep())
        RememberPoseBeforeStep();
    else
        positionBeforeStep += position - local.position;
    local.position = position;
    MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    rotation = Normalized(rotation);
    if (Time::InStep())
        RememberPoseBeforeStep();
    else if (MovedInLastStep())
        rotationBeforeStep = rotation * Inverse(local.rotation) * rotationBeforeStep;
    local.rotation = rotation;
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    local.scale = scale;
    MarkMoved();
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent->parent ? parent->PointToLocal(position) : position);
}
void Object::SetRotation(Quat rotation) {
    SetLocalRotation(parent->parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void Object::Translate(Vec3 offset, Space space) {
    SetPosition(Position() + (space == Space::Self ? Rotation() * offset : offset));
}

void Object::Rotate(Quat turn, Space space) {
    if (space == Space::Self)
        SetLocalRotation(local.rotation * turn);
    else
        SetRotation(turn * Rotation());
}

// The same turn is applied to the offset from the point and to the object itself, so it keeps the
// same side towards the point.
void Object::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    Rotate(turn, Space::World);
}

void Object::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3()) SetRotation(LookRotation(direction, up));
}

// A resting child of a moving parent counts too, since it has to be drawn along with it.
bool Object::IsInterpolated() const { return parent && (MovedInLastStep() || parent->IsInterpolated()); }

Pose Object::DrawnPose() const {
    if (!IsInterpolated()) return WorldPose();
    Pose shown = local;
    if (MovedInLastStep()) {
        // At a step fraction of 0.25, a move from 0 to 8 is shown at 2. Scale is not interpolated.
        shown.position = Lerp(positionBeforeStep, local.position, Time::StepFraction());
        shown.rotation = Lerp(rotationBeforeStep, local.rotation, Time::StepFraction());
    }
    return parent->DrawnPose() * shown;
}

void Object::Teleported() { teleportedInStep = Time::StepCount(); }

Component& Object::Add(std::unique_ptr<Component> component) {
    Component& added = World::Get().Attach(*this, std::move(component));
    World::Get().Refresh(added);
    return added;
}

void Object::Send(std::string_view operation, const Value& value) {
    Notify(*this, operation, [&](Component& component) {
        // At most one operation runs per component. One that parses an argument is passed over
        // when the value is empty, so a later one of the same name can match.
        for (const Operation& candidate : component.Info().operations)
            if (candidate.name == operation && !(candidate.parse && value.IsEmpty()))
                return candidate(component, value);
    });
}

void Object::SendUpward(std::string_view operation, const Value& value) {
    // Taken before the call, because the operation may move or destroy this object.
    const Ref<Object> above = Parent();
    Send(operation, value);
    if (above) above->SendUpward(operation, value);
}

void Object::SendDownward(std::string_view operation, const Value& value) {
    Send(operation, value);
    // The list is taken after the call, so it includes children that the operation added. The
    // check skips those destroyed meanwhile.
    for (const Ref<Object>& child : Children())
        if (child) child->SendDownward(operation, value);
}

Ref<Object> Instantiate(Ref<Object> source, Ref<Object> parent, bool keepWorldPose) {
    // Without a parent, or with keepWorldPose, the copy gets the source's world position and
    // rotation.
    if (keepWorldPose || !parent) return Instantiate(source, source->Position(), source->Rotation(), parent);
    Object& copy = World::Get().Copy(*source, *parent);
    World::Get().RefreshActivation({&copy});
    return copy;
}

Ref<Object> Instantiate(Ref<Object> source, Vec3 position, Quat rotation, Ref<Object> parent) {
    Object& copy = World::Get().Copy(*source, OrSceneRoot(parent));
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    // Comes last, so that components wake up with the copy already in its final place.
    World::Get().RefreshActivation({&copy});
    return copy;
}

}  // namespace talvoran
