/*
 * Turns scene and template YAML into objects under a given parent, in two passes: Builder first
 * makes the objects and queues their components' fields, then ReadFields reads the queue, with
 * references looked up in the Scope of the file that wrote them. A template that a reference names
 * is built on first need and then shared, whereas "use" builds the file's objects afresh at each
 * place. Attempt logs a fault at the entry it wraps, and loading goes on with the next. The
 * content check also notes places and mentions, and ReachOfComponentKinds walks the mentions to
 * sort component kinds by who can meet them.
 */
#include "engine/scene/Loader.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <map>
#include <set>

#include "engine/scene/Layers.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/system/Paths.h"

namespace talvoran {
namespace {

PerRun<std::map<std::string, Ref<Object>, std::less<>>> templates;
/// The places of what the content check reads; a field's name is empty for the component's own entry.
PerRun<std::map<std::pair<const Component*, std::string>, const Data*, std::less<>>> places;
/// The scenes that the content check has built, by name.
PerRun<std::vector<std::pair<std::string, Ref<Object>>>> checkedScenes;

/// A template that a scene's or template's file brings in, or names for later, and the object that does.
struct Mention {
    std::string from;  ///< "scenes/<name>" or "templates/<name>"
    Ref<Object> by;
    std::string name;
};
PerRun<std::vector<Mention>> mentions;

std::string TemplateFile(std::string_view name) { return fmt::format("templates/{}.yaml", name); }

/// The text before and after the first separator.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, char separator) {
    // With '/', "a/b/c" gives "a" and "b/c". Without a separator the whole text comes first and
    // the second part is empty, which callers read as "there is none".
    const std::size_t at = text.find(separator);
    return {text.substr(0, at), at == std::string_view::npos ? "" : text.substr(at + 1)};
}

/// The faults told in this run. A template that many objects use is read once for each of them, and its fault is
/// one, so it is told once.
PerRun<std::set<std::string, std::less<>>> toldFaults;

/// Logs a fault, with the place if it does not name one, so that the rest of the file still loads.
template <class Work>
void Attempt(const Data& place, const Work& work) {
    const auto tell = [](std::string fault) {
        if (toldFaults->insert(fault).second) Log::Error("{}", fault);
    };
    try {
        work();
    } catch (const DataError& error) {
        tell(error.what());
    } catch (const std::exception& error) {
        tell(fmt::format("{}: {}", place.Place(), error.what()));
    }
}

/// "Kind" or "Kind#2".
Component* FindComponent(const Object& object, std::string_view label) {
    // "Gun#2" is the second Gun in component order. For plain "Gun" the number is empty, so
    // from_chars changes nothing and "wanted" stays 1, the first one.
    const auto [kind, number] = Cut(label, '#');
    int wanted = 1;
    std::from_chars(number.begin(), number.end(), wanted);
    for (const auto& component : object.Components())
        if (component->Info().name == kind && --wanted == 0) return component.get();
    return nullptr;
}

/// The objects that one use of a file brought, within which its references are looked up.
struct Scope {
    std::vector<Object*> roots;
    // False only with exactly one root; Top and Add take roots.front() unchecked on the strength
    // of it. Use sets it to true when a file brought no object or several.
    bool isGroup = true;

    bool IsRoot(const Object& object) const { return std::ranges::find(roots, &object) != roots.end(); }

    Ref<Object> Top(std::string_view name) const {
        if (!isGroup) return name.empty() ? roots.front() : roots.front()->FindChild(name);
        const auto root = std::ranges::find(roots, name, &Object::name);
        return root == roots.end() ? nullptr : *root;
    }

    // Looks below "from", then below its parent and so on up to a root, so that a close match wins
    // over one of the same name elsewhere. Then come the roots' own names, and last whatever lies
    // below the roots. A null "from", as for "set" on a group, skips the climb.
    Ref<Object> Nearest(std::string_view name, Ref<Object> from) const {
        for (; from; from = IsRoot(*from) ? nullptr : from->Parent())
            if (const Ref<Object> found = from->FindDescendant(name)) return found;
        for (Object* root : roots)
            if (root->name == name) return root;
        for (Object* root : roots)
            if (const Ref<Object> found = root->FindDescendant(name)) return found;
        return {};
    }

    Object& Follow(std::string_view path, Ref<Object> self, const Data& place) const {
        // "Hull/Gun" finds the nearest Hull and then its child Gun; "../Gun" starts at the parent;
        // "/Gun" starts at the top of the scope. Only the first step searches, the later ones go
        // through Step, one level at a time.
        const bool fromTop = path.starts_with('/');
        auto [step, rest] = Cut(path.substr(fromTop), '/');
        Ref<Object> object = fromTop ? Top(step) : step == "." || step == ".." ? Step(self, step) : Nearest(step, self);
        while (object && !rest.empty()) {
            std::tie(step, rest) = Cut(rest, '/');
            object = Step(object, step);
        }
        if (!object) place.Fail(fmt::format("\"{}\" leads to no object", path));
        return *object;
    }

    static Ref<Object> Step(Ref<Object> from, std::string_view step) {
        return !from || step == "." ? from : step == ".." ? from->Parent() : from->FindChild(step);
    }
};

/// Builds one scene or template. All objects and components are made first and their fields read afterwards, so that
/// a reference can lead anywhere.
class Builder final : Reader {
public:
    /// `file` is what the check follows its mentions from; empty, it notes none.
    Builder(bool keepPlaces, std::string file = {}) : keepPlaces(keepPlaces), from(std::move(file)) {}

    std::vector<Object*> Build(const std::string& file, Object& parent) { return Use(file, parent).roots; }

    // Reads the queue in the order it was filled, so a later value for the same field is read over
    // an earlier one: a used file's fields come first, then the entries of the object that uses
    // it, then its "set". Requirements are checked in a second loop, when all the values have been
    // read.
    void ReadFields() {
        std::map<Component*, const Data*> lastRead;
        for (const Assignment& assignment : assignments) {
            current = &assignment;
            lastRead[assignment.component] = assignment.value;
            if (keepPlaces) {
                std::string field(assignment.field);
                if (field.ends_with('+')) field.pop_back();
                (*places)[{assignment.component, std::move(field)}] = assignment.value;
            }
            Attempt(*assignment.value, [&] {
                assignment.component->Info().ReadField(static_cast<Entity*>(assignment.component), assignment.field,
                                                       *assignment.value, *this);
            });
        }
        for (const Assignment& assignment : assignments) {
            Component* component = assignment.component;
            // Checks a component once, at its last queued field, so that a fault names the place
            // that had the final say.
            if (lastRead.at(component) != assignment.value) continue;
            Attempt(*assignment.value,
                    [&] { component->Info().CheckRequirements(static_cast<Entity*>(component), *assignment.value); });
        }
    }

private:
    struct Assignment {
        Component* component;
        std::string_view field;
        const Data* value;
        const Scope* scope;
    };

    // "@ships/picket>Hull:Gun" leads to the Gun on Hull in that template. "Hull:Gun" is looked up
    // from the owner of the component being read, in the scope of the file that wrote the field.
    // Without a label the result is the object itself, so a caller may cast it to Component only
    // when it gave a label.
    Entity& Resolve(std::string_view reference, const Data& place) override {
        const auto [path, label] = Cut(reference, ':');
        if (path.starts_with('@')) Names(Cut(path.substr(1), '>').first);
        Object& object = path.starts_with('@') ? InTemplate(path.substr(1), place)
                                               : current->scope->Follow(path, current->component->Owner(), place);
        if (label.empty()) return object;
        return ComponentOf(object, label, place);
    }

    void Names(std::string_view templateName) override {
        if (current) Mentions(current->component->Owner(), templateName);
    }

    void Mentions(Ref<Object> by, std::string_view templateName) {
        if (!from.empty()) mentions->push_back({from, by, std::string(templateName)});
    }

    static Object& InTemplate(std::string_view reference, const Data& place) {
        const auto [name, inner] = Cut(reference, '>');
        Object& root = *LoadTemplate(name);
        return inner.empty() ? root : Scope{{&root}, false}.Follow(inner, root, place);
    }

    static Component& ComponentOf(const Object& object, std::string_view label, const Data& place) {
        Component* component = FindComponent(object, label);
        if (!component) place.Fail(fmt::format("\"{}\" has no {}", object.name, label));
        return *component;
    }

    const Scope& Use(const std::string& file, Object& parent) {
        // If a uses b and b uses a, the stack is [a, b] when a comes up again; without this the
        // building would not end.
        if (std::ranges::find(openFiles, file) != openFiles.end()) throw std::runtime_error(file + " includes itself");
        const Data& data = Data::Load(file);
        if (data.IsNull()) throw DataError(file + ":1: the file is empty");
        Scope& scope = scopes.emplace_back();
        scope.isGroup = data.Find("objects");
        if (scope.isGroup && data.Entries().size() > 1) data.Fail("nothing may stand beside `objects`");

        openFiles.push_back(file);
        const int firstRoot = parent.ChildCount();
        // Attempt logs a failure and returns, so the file leaves the stack even when its content
        // fails, and what was built up to then still counts among its roots.
        Attempt(data, [&] { scope.isGroup ? AddAll(data["objects"], parent, scope) : Add(data, parent, scope); });
        openFiles.pop_back();

        for (int i = firstRoot; i < parent.ChildCount(); ++i) scope.roots.push_back(&parent.Child(i));
        if (scope.roots.size() != 1) scope.isGroup = true;
        // "templates/ships/picket.yaml" without a "name" calls its root "picket". This comes after
        // the build, so it also replaces the name that a used file gave the root.
        if (!scope.isGroup && !data.Find("name")) {
            const std::string fileName = file.substr(file.rfind('/') + 1);
            scope.roots[0]->name = Cut(fileName, '.').first;
        }
        return scope;
    }

    void AddAll(const Data& list, Object& parent, const Scope& scope) {
        for (const Data& item : list.Items()) Attempt(item, [&] { Add(item, parent, scope); });
    }

    void Add(const Data& data, Object& parent, const Scope& scope) {
        const Data* use = data.Find("use");
        // A used file's objects go straight under "parent", with no level between, and the entries
        // here then change its single root. Without "use" one new object is made.
        const Scope brought = use ? Use(TemplateFile(use->Text()), parent) : Scope{{&MakeObject(parent)}, false};
        if (use) Mentions(brought.roots.empty() ? &parent : brought.roots.front(), use->Text());
        const Ref<Object> object = brought.isGroup ? nullptr : brought.roots.front();
        for (const Data& entry : data.Entries()) {
            if (entry.Key() == "use" || entry.Key() == "set") continue;
            if (!object) entry.Fail("a group of objects takes only `set`");
            Attempt(entry, [&] { Apply(*object, entry.Key(), entry, scope); });
        }
        const Data* changes = data.Find("set");
        if (!changes) return;
        for (const Data& change : changes->Entries()) {
            const bool hasPath = change.Key().find(':') != std::string::npos;
            // "Hull/Gun:Turret.ammo" gives the object "Hull/Gun" and the property "Turret.ammo". A
            // key without a colon means the object itself; a group has none, so Follow fails there
            // and each key needs a path.
            const auto [path, property] = hasPath ? Cut(change.Key(), ':') : decltype(Cut("", ':')){".", change.Key()};
            Attempt(change, [&, path = path, property = property] {
                // Two scopes are at work: the path is followed among the objects just brought, but
                // references in the value belong to the file that writes the change.
                Apply(brought.Follow(path, object, change), property, change, scope);
            });
        }
    }

    /// A child lies on its parent's layer unless it says otherwise.
    static Object& MakeObject(Object& parent) {
        Object& object = World::Get().MakeObject(parent);
        object.layer = parent.layer;
        return object;
    }

    // Component fields are only queued here, while the object's own properties take effect at
    // once. "Gun.ammo" needs a component that is already there; "Gun" with a map of fields makes
    // one if need be.
    void Apply(Object& object, std::string_view property, const Data& value, const Scope& scope) {
        if (const auto [label, field] = Cut(property, '.'); !field.empty()) {
            assignments.push_back({&ComponentOf(object, label, value), field, &value, &scope});
        } else if (TypeInfo::Named(property)) {
            ApplyComponent(object, property, value, scope);
        } else if (property == "components") {
            for (const Data& entry : value.Entries())
                Attempt(entry, [&] { ApplyComponent(object, entry.Key(), entry, scope); });
        } else if (property == "children") {
            AddAll(value, object, scope);
        } else if (property == "layer") {
            MoveToLayer(object, object.layer, LayerNamed(value.Text()));
        } else if (property == "tag") {
            if (!value.IsNull() && !IsKnownTag(value.Text()))
                value.Fail(fmt::format("unknown tag \"{}\"", value.Text()));
            object.tag = value.IsNull() ? "" : value.Text();
        } else {
            RecordInfo<Object>().ReadField(static_cast<Entity*>(&object), property, value, *this);
        }
    }

    // Moves the object and those below it that share its old layer. From 3 to 7, a child on 3
    // follows, but one on 5 stays, and so does all below it. Children from a used file need this,
    // as they got their layer before this entry was applied.
    static void MoveToLayer(Object& object, int from, int to) {
        if (object.layer != from) return;
        object.layer = to;
        for (int i = 0; i < object.ChildCount(); ++i) MoveToLayer(object.Child(i), from, to);
    }

    void ApplyComponent(Object& object, std::string_view label, const Data& entry, const Scope& scope) {
        // A component that is already there, say from a used file, gets more fields instead of a
        // twin.
        Component* component = FindComponent(object, label);
        if (!component) {
            const TypeInfo* type = TypeInfo::Named(Cut(label, '#').first);
            if (!type) entry.Fail(fmt::format("unknown component \"{}\"", label));
            component = &World::Get().Attach(object, type->make());
            if (keepPlaces) (*places)[{component, ""}] = &entry;
        }
        for (const Data& field : entry.Entries()) assignments.push_back({component, field.Key(), &field, &scope});
    }

    bool keepPlaces;
    std::string from;
    std::vector<std::string> openFiles;
    // A deque, since emplace_back leaves the earlier scopes where they are, and assignments point
    // to them.
    std::deque<Scope> scopes;
    std::vector<Assignment> assignments;
    const Assignment* current = nullptr;
};

}  // namespace

// Gives the one shared instance. If the fields of a name @b and those of b name @a, the second
// call for a finds the entry and returns it with its objects made but its fields perhaps not all
// read. A load that throws before the entry is made leaves none, so the next mention tries again.
Ref<Object> LoadTemplate(std::string_view name) {
    if (const auto known = templates->find(name); known != templates->end()) return known->second;
    World& world = World::Get();
    const std::string file = TemplateFile(name);
    // A group is kept, and copied, under one plain object.
    const Ref<Object> holder = Data::Load(file).Find("objects") ? &world.MakeObject(world.templateRoot) : nullptr;
    Builder builder(true, file);
    const std::vector<Object*> roots = builder.Build(file, holder ? *holder : world.templateRoot);
    if (!holder && roots.empty()) throw std::runtime_error(file + " holds no object");
    // Known before its fields are read, so that templates can refer to each other.
    const Ref<Object> root = (*templates)[std::string(name)] = holder ? holder : roots.front();
    builder.ReadFields();
    return root;
}

Ref<Object> LoadResource(std::string_view name) {
    const std::string path = fmt::format("resources/{}", name);
    // A missing file gives null and no error; one that is there but cannot be built can still
    // throw from LoadTemplate.
    return Paths::FindContent(TemplateFile(path)).empty() ? nullptr : LoadTemplate(path);
}

namespace {

void Build(std::string_view name, Object& holder, bool keepPlaces) {
    Guard(nullptr, "loading a scene", [&] {
        const std::string file = fmt::format("scenes/{}.yaml", name);
        Builder builder(keepPlaces, keepPlaces ? file : "");
        builder.Build(file, holder);
        builder.ReadFields();
    });
}

void AddKinds(const Object& object, std::set<const TypeInfo*>& kinds) {
    for (const auto& component : object.Components()) kinds.insert(&component->Info());
    for (int i = 0; i < object.ChildCount(); ++i) AddKinds(object.Child(i), kinds);
}

bool IsTestContent(std::string_view name) { return name.starts_with("test/"); }

}  // namespace

void BuildScene(std::string_view name, Object& holder) { Build(name, holder, false); }

// Templates come first, then each scene under a holder of its own, which stays in checkedScenes
// for ReachOfComponentKinds. The result is the number of scenes listed, with or without faults.
int CheckScenesAndTemplates() {
    for (const std::string& name : Paths::ListContent("templates", ".yaml"))
        Guard(nullptr, "loading a template", [&] { LoadTemplate(name); });
    const std::vector<std::string> scenes = Paths::ListContent("scenes", ".yaml");
    for (const std::string& name : scenes) {
        Object& holder = World::Get().MakeObject(World::Get().templateRoot);
        checkedScenes->emplace_back(name, &holder);
        Build(name, holder, true);
    }
    return static_cast<int>(scenes.size());
}

const Data* WrittenAt(const Component& component, std::string_view field) {
    const auto found = places->find(std::pair<const Component*, std::string>(&component, field));
    return found == places->end() ? nullptr : found->second;
}

// Goes from the exact to the rough: the field's place, else the component's entry, else the
// object's path, which needs no noted places.
std::string PlaceOf(const Component& component, std::string_view field) {
    if (const Data* data = WrittenAt(component, field)) return data->Place();
    if (const Data* data = WrittenAt(component)) return data->Place();
    return fmt::format("\"{}\"", component.Owner().Path());
}

namespace {

/// Walks the files that the game brings in, from its roots, through what each file uses and names. Below an object
/// that carries the marker lies what only a developer is given: the player's walk leaves it out, and the
/// developer's starts from it too.
class Reach {
public:
    // Keeps pointers into "mentions": a template loaded later could add to that vector and move
    // its elements, so nothing may load while a Reach is in use.
    explicit Reach(const TypeInfo* developerMarker) : marker(developerMarker) {
        for (const auto& [name, root] : *templates)
            if (root) files.emplace(TemplateFile(name), root);
        for (const auto& [name, holder] : *checkedScenes)
            if (holder) files.emplace(fmt::format("scenes/{}.yaml", name), holder);
        for (const Mention& mention : *mentions) mentioned[mention.from].push_back(&mention);
    }

    // Walks each file once. A mention by an object at or below a marker is left out; one whose
    // object is gone counts as the player's.
    void Player(std::vector<std::string> open) {
        while (!open.empty()) {
            const std::string file = Next(open);
            if (file.empty()) continue;
            if (const auto found = files.find(file); found != files.end()) AddPlayerKinds(*found->second, file);
            for (const Mention* mention : mentioned[file])
                if (!mention->by || !ForDevelopers(*mention->by)) open.push_back(TemplateFile(mention->name));
        }
    }

    // Must come after Player, which fills developerParts. "seen" starts afresh, because this walk
    // takes files whole where the player's stopped at a marker. From a marked part's own file,
    // only the mentions made within that part are followed.
    void Developer(std::vector<std::string> open) {
        seen.clear();
        for (const auto& [file, part] : developerParts) {
            if (part) AddKinds(*part, developerKinds);
            for (const Mention* mention : mentioned[file])
                if (mention->by && part && mention->by->IsWithin(*part)) open.push_back(TemplateFile(mention->name));
        }
        while (!open.empty()) {
            const std::string file = Next(open);
            if (file.empty()) continue;
            if (const auto found = files.find(file); found != files.end()) AddKinds(*found->second, developerKinds);
            for (const Mention* mention : mentioned[file]) open.push_back(TemplateFile(mention->name));
        }
    }

    std::set<const TypeInfo*> playerKinds, developerKinds;

private:
    /// The next file not yet walked, or nothing.
    std::string Next(std::vector<std::string>& open) {
        std::string file = std::move(open.back());
        open.pop_back();
        return seen.insert(file).second ? file : std::string();
    }

    bool Marked(const Object& object) const {
        return std::ranges::any_of(object.Components(),
                                   [&](const auto& component) { return &component->Info() == marker; });
    }

    bool ForDevelopers(const Object& object) const {
        for (const Object* at = &object; at; at = at->Parent().Get())
            if (Marked(*at)) return true;
        return false;
    }

    void AddPlayerKinds(Object& object, const std::string& file) {
        // The marker itself runs in every game: it is what takes the developer's part away.
        if (Marked(object)) {
            playerKinds.insert(marker);
            developerParts.emplace_back(file, &object);
            return;
        }
        for (const auto& component : object.Components()) playerKinds.insert(&component->Info());
        for (int i = 0; i < object.ChildCount(); ++i) AddPlayerKinds(object.Child(i), file);
    }

    const TypeInfo* marker;
    std::map<std::string, Ref<Object>, std::less<>> files;
    std::map<std::string, std::vector<const Mention*>, std::less<>> mentioned;
    std::set<std::string> seen;
    std::vector<std::pair<std::string, Ref<Object>>> developerParts;
};

}  // namespace

// Needs CheckScenesAndTemplates to have run, since it starts from what was noted there. The roots
// are the scenes outside "test/", the templates under "resources/", which LoadResource fetches by
// name, and those in the developer's folder.
ComponentReach ReachOfComponentKinds(const TypeInfo* developerMarker, std::string_view developerFolder) {
    std::vector<std::string> roots, developerRoots;
    for (const auto& [name, holder] : *checkedScenes)
        if (!IsTestContent(name)) roots.push_back(fmt::format("scenes/{}.yaml", name));
    for (const auto& [name, root] : *templates) {
        if (name.starts_with("resources/")) roots.push_back(TemplateFile(name));
        if (name.starts_with(fmt::format("{}/", developerFolder))) developerRoots.push_back(TemplateFile(name));
    }
    Reach reach(developerMarker);
    reach.Player(roots);
    reach.Developer(developerRoots);
    ComponentReach kinds;
    for (const TypeInfo* kind : TypeInfo::Registered()) {
        // The player's set is asked first: a kind in both sets goes in neither list, like one with
        // madeByCode. A kind that only a test scene holds ends up unreached.
        if (kind->madeByCode || reach.playerKinds.contains(kind)) continue;
        (reach.developerKinds.contains(kind) ? kinds.developerOnly : kinds.unreached).push_back(kind);
    }
    return kinds;
}

}  // namespace talvoran
