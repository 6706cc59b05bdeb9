/*
 * Keeps the tree of objects and takes components through creation, running and destruction.
 * Changes of activity or life set flags first and then go through Refresh, which compares what
 * should run with what does and calls the hooks. A running component is started by RunStarts and
 * then called in order of rank by RunPass. Destroyed things leave the tree but are kept in
 * `destroyed` until FreeDestroyed, so pointers held by loops and hooks still on the stack stay
 * valid.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/scene/Type.h"

namespace talvoran {
namespace {

PerRun<World> world;

template <class Owners, class T>
std::unique_ptr<T> Extract(Owners& owners, T& item) {
    const auto place = std::ranges::find(owners, &item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> owner = std::move(*place);
    owners.erase(place);
    return owner;
}

void SortByTypeOrder(std::vector<Component*>& components) {
    std::ranges::stable_sort(components, {}, [](const Component* component) { return component->Info().order; });
}

template <class Visit>
void ForEachObject(Object& tree, const Visit& visit) {
    visit(tree);
    for (int i = 0; i < tree.ChildCount(); ++i) ForEachObject(tree.Child(i), visit);
}

}  // namespace

World& World::Get() { return *world; }

World::World() { sceneRoot.active = true; }

Object& World::MakeObject(Object& parent) {
    Object& object = *parent.children.emplace_back(std::make_unique<Object>());
    object.parent = &parent;
    return object;
}

Component& World::Attach(Object& object, std::unique_ptr<Component> component) {
    component->owner = &object;
    return *object.components.emplace_back(std::move(component));
}

// The whole tree is made before any field is copied, so that the remap knows every copied
// component and a reference to a later sibling finds its copy too. No activation hook runs here;
// creation waits for RefreshActivation.
Object& World::Copy(const Object& source, Object& parent) {
    // The copy joins its parent last, because that parent may lie within the source.
    Remap remap;
    std::vector<std::pair<Component*, Component*>> copies;
    Object& copy = CopyTree(source, templateRoot, remap, copies);
    for (const auto& [from, to] : copies)
        for (const Field& field : from->Info().fields)
            field.Copy(static_cast<Entity*>(to), static_cast<Entity*>(from), remap);
    Move(copy, parent);
    return copy;
}

Object& World::CopyTree(const Object& source, Object& parent, Remap& remap,
                        std::vector<std::pair<Component*, Component*>>& copies) {
    Object& copy = MakeObject(parent);
    copy.name = source.name;
    copy.tag = source.tag;
    copy.layer = source.layer;
    copy.activeSelf = source.activeSelf;
    copy.local = source.local;
    remap.Add(source, copy);
    for (const auto& component : source.components) {
        if (!component->Info().make) continue;
        copies.emplace_back(component.get(), &Attach(copy, component->Info().make()));
        remap.Add(*component, *copies.back().second);
    }
    for (const auto& child : source.children) CopyTree(*child, copy, remap, copies);
    return copy;
}

void World::Move(Object& object, Object& parent) {
    parent.children.push_back(Extract(object.parent->children, object));
    object.parent = &parent;
    object.MarkMoved();
}

void World::UpdateActiveFlags(Object& object, std::vector<Component*>& changed) {
    const bool active = object.activeSelf && object.parent->active && !object.dying;
    if (active == object.active) return;
    object.active = active;
    object.Teleported();
    for (const auto& component : object.components) {
        changed.push_back(component.get());
        if (!active) Scheduler::Stop(*component, std::nullopt);
    }
    for (const auto& child : object.children) UpdateActiveFlags(*child, changed);
}

// The flags in all the trees are settled before the first hook runs, so hooks do not see a
// half-changed tree. Components then follow their type's order, and tree order among equals.
void World::RefreshActivation(const std::vector<Object*>& trees) {
    std::vector<Component*> changed;
    for (Object* tree : trees) UpdateActiveFlags(*tree, changed);
    if (changed.size() > 1) SortByTypeOrder(changed);
    for (Component* component : changed) Refresh(*component);
}

void World::Refresh(Component& component) {
    using Life = Component::Life;
    if (component.life == Life::New && component.owner->active) {
        // While the life is Creating, a nested Refresh caused by the hook neither repeats Created
        // nor enables the component.
        component.life = Life::Creating;
        // The order fills the high part and a running count the low 40 bits. The fifth component
        // created has rank 5 at order 0 and 5 - 2^40 at order -1, so the lower order goes first
        // whenever it was created.
        component.rank = component.Info().order * (1LL << 40) + ++createdCount;
        Guard(&component, "Created", [&] { component.Created(); });
        // The hook may have destroyed its own component, and then the life must stay Dying.
        if (component.life == Life::Creating) component.life = Life::Created;
    }

    const bool shouldRun = component.life == Life::Created && component.enabled && component.owner->active;
    if (shouldRun == component.running) return;
    component.running = shouldRun;
    if (!shouldRun) {
        // The component stays in the pass lists until FreeDestroyed; RunPass passes over it
        // meanwhile.
        passesNeedSweep = true;
        return Guard(&component, "Disabled", [&] { component.Disabled(); });
    }
    if (component.started)
        JoinPasses(component);
    else
        unstarted.push_back(component);
    Guard(&component, "Enabled", [&] { component.Enabled(); });
}

void World::JoinPasses(Component& component) {
    for (int pass = 0; pass < Component::PassCount; ++pass) {
        // The listed bit prevents a second entry when a component is switched off and on again
        // before the lists are swept.
        if ((component.skippedPasses | component.listedPasses) >> pass & 1) continue;
        component.listedPasses |= 1 << pass;
        passes[pass].joining.push_back(&component);
    }
}

void World::RunStarts() {
    // Started hooks can enable further components; these form the next batch, so the queue is
    // empty before the pass begins.
    while (!unstarted.empty()) {
        std::vector<Ref<Component>> batch = std::exchange(unstarted, {});
        std::ranges::sort(batch, {}, [](const Ref<Component>& each) { return each ? each->rank : 0; });
        for (const Ref<Component>& each : batch) {
            // A component disabled before its start is dropped here, and Refresh queues it again
            // when it is enabled. One queued twice is started once.
            if (!each || !each->running || each->started) continue;
            Component& component = *each;
            component.started = true;
            JoinPasses(component);
            passesNeedSweep = true;
            Guard(&component, "Started", [&] { component.Started(); });
        }
    }
}

void World::RunPass(Component::Pass pass, void (Component::*hook)(), std::string_view hookName) {
    RunStarts();
    auto& [members, joining] = passes[pass];
    if (!joining.empty()) {
        const auto rank = [](const Component* component) { return component->rank; };
        std::ranges::sort(joining, {}, rank);
        const auto middle = members.insert(members.end(), joining.begin(), joining.end());
        // Both parts are sorted, so merging is enough: members 1, 4 and joining 2, 3 become 1, 2,
        // 3, 4. A component enabled by a hook of this pass waits outside `members`, which keeps
        // the loop below valid.
        std::ranges::inplace_merge(members, middle, {}, rank);
        joining.clear();
        passesNeedSweep = true;
    }
    for (Component* component : members)
        if (component->running) Guard(component, hookName, [&] { (component->*hook)(); });
}

void World::Notify(Object& object, std::string_view hookName, const std::function<void(Component&)>& hook) {
    for (std::size_t i = 0; i < object.components.size() && object.active; ++i) {
        Component& component = *object.components[i];
        if (component.life == Component::Life::Created) Guard(&component, hookName, [&] { hook(component); });
    }
}

// The list is taken first, since hooks may change the tree. Objects destroyed meanwhile are
// inactive, and Notify skips them.
void World::NotifyAll(std::string_view hookName, const std::function<void(Component&)>& hook) {
    std::vector<Object*> objects;
    ForEachObject(sceneRoot, [&](Object& object) { objects.push_back(&object); });
    for (Object* object : objects) Notify(*object, hookName, hook);
}

void World::DestroyLater(Entity& entity, float delay) { doomed.push_back({entity, Time::ExactNow() + delay}); }

void World::Retire(const std::vector<Component*>& components) {
    std::vector<Component*> created;
    for (Component* component : components) {
        const Component::Life life = std::exchange(component->life, Component::Life::Dying);
        if (life == Component::Life::Creating || life == Component::Life::Created) created.push_back(component);
        // With the life at Dying, Refresh switches a running component off, so the Disabled hooks
        // of the whole group come before its first Destroying.
        Refresh(*component);
    }
    for (Component* component : created) Guard(component, "Destroying", [&] { component->Destroying(); });
}

void World::DestroyNow(Component& component) {
    if (component.life == Component::Life::Dying) return;
    Retire({&component});
    Scheduler::Stop(component, std::nullopt);
    component.Expire();
    destroyed.push_back(Extract(component.owner->components, component));
}

void World::DestroyNow(const std::vector<Object*>& trees) {
    std::vector<Object*> condemned;
    // A tree named twice is taken once. Marking it dying makes UpdateActiveFlags turn the whole
    // tree inactive, which disables its components and stops their routines.
    for (Object* tree : trees)
        if (!std::exchange(tree->dying, true) && tree->IsAlive()) condemned.push_back(tree);
    RefreshActivation(condemned);

    std::vector<Component*> components;
    for (Object* tree : condemned)
        ForEachObject(*tree, [&](Object& object) {
            for (const auto& component : object.components) components.push_back(component.get());
        });
    Retire(components);

    for (Object* tree : condemned) {
        ForEachObject(*tree, [](Object& object) {
            object.Expire();
            for (const auto& component : object.components) component->Expire();
        });
        destroyed.push_back(Extract(tree->parent->children, *tree));
        // The old parent may be freed first, so the pointer moves to a root that the world keeps.
        tree->parent = &templateRoot;
    }
}

// Runs eight rounds at most, so hooks that keep making objects cannot loop here forever.
void World::DestroyScene(bool persistentToo) {
    // What the hooks of the dying make goes with them.
    for (int round = 0; round < 8; ++round) {
        std::vector<Object*> roots;
        for (const auto& root : sceneRoot.children)
            if (persistentToo || !root->persistent) roots.push_back(root.get());
        if (roots.empty()) return;
        DestroyNow(roots);
    }
}

void World::DestroyDue() {
    // The size is read anew each turn, so what a hook dooms without delay still goes in this call.
    // The entry is copied because the list may move.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        const Doomed next = doomed[i];
        if (next.dueAt > Time::ExactNow() + 1e-6) continue;
        if (const Ref<Object> object = next.entity.As<Object>())
            DestroyNow({object.Get()});
        else if (const Ref<Component> component = next.entity.As<Component>())
            DestroyNow(*component);
    }
    std::erase_if(doomed, [](const Doomed& each) { return !each.entity; });
}

void World::FreeDestroyed() {
    scheduler.Sweep();
    // Pointers to dead components must leave the pass lists before `destroyed` is cleared.
    // Clearing the listed bit lets JoinPasses add a component again when it is next enabled.
    if (std::exchange(passesNeedSweep, false)) {
        for (int pass = 0; pass < Component::PassCount; ++pass) {
            const auto leaves = [pass](Component* component) {
                const bool stays = component->running && !(component->skippedPasses >> pass & 1);
                if (!stays) component->listedPasses &= ~(1 << pass);
                return !stays;
            };
            std::erase_if(passes[pass].members, leaves);
            std::erase_if(passes[pass].joining, leaves);
        }
    }
    destroyed.clear();
}

}  // namespace talvoran
