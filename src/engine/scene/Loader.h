#pragma once

#include <string>
#include <string_view>
#include <vector>

// Scenes ("scenes/<name>.yaml") hold `objects:`, a list of objects. A template ("templates/<name>.yaml") is one
// object, or a group that holds `objects:` like a scene; `use` then puts them all side by side.
//
//     - name: Picket
//       use: enemies/Frigate         # start from a template
//       tag: Enemy
//       layer: Enemy                 # its children's too, unless they name their own
//       active: true
//       position: [1200, 0, 5400]    # local; so are rotation (degrees) and scale (one number or three)
//       components:                  # added, or changed where the template has them
//         ShipAI: {velo: 12}
//         AudioSource#2: {loop: true}            # a second one of its kind
//       children: [...]              # added after the template's
//       set:                         # changes within what `use` brought: "[path:]property" or "[path:]Kind.field"
//         DamageReceiver.life: 300
//         "Turret:active": false
//         "Turret:Gun": {range: 900, damage: 2}              # several fields; the component is added if need be
//         "Turret:children": [...]
//         "Turret:Gun.onFire+": ["Horn:AudioSource.Play"]    # + adds to a list or event
//
// A reference is a path to an object; for a field that wants a component, that object's first one that fits, or the
// one named after a colon ("Turret:AudioSource#2").
//
//     .  ./Lamp  ../Mast    from the component's own object
//     /Picket/Turret        from the top of the file in which it is written ("/" is a template's own root)
//     Turret/Barrel         the nearest "Turret" in that file: below the own object first, then ever further out
//     "@effects/Smoke"      a template, or something within one: "@ships/Frigate>Turret"
//
// Faults are logged with file and line, and the rest loads.
namespace talvoran {

class Component;
class Data;
class Object;
struct TypeInfo;

/// Builds the scene's objects under `holder` without creating their components.
void BuildScene(std::string_view name, Object& holder);

/// Loads every scene and template, and logs what is wrong with them. Returns the number of scenes. They stay below
/// `World::templateRoot`, where further checks can read them.
int CheckScenesAndTemplates();

/// Where the data that last set the field of a template's or checked scene's component was written, or with no field
/// where the component was added. Null for a field that data did not set, and for the scenes of play.
const Data* WrittenAt(const Component& component, std::string_view field = {});

/// "file:line" of `WrittenAt`, else of where the component was added, else its object's path in quotes.
std::string PlaceOf(const Component& component, std::string_view field = {});

/// The kinds of component that no code adds and that the game brings in nowhere, or only for developers. The game
/// brings in every scene outside test/, the templates under resources/ that code loads by name, and all that these
/// use or name, file to file. What lies below an object that carries `developerMarker`, and the templates under
/// `developerFolder`, with all that they bring in, only a developer gets. Call after `CheckScenesAndTemplates`.
struct ComponentReach {
    std::vector<const TypeInfo*> unreached;
    std::vector<const TypeInfo*> developerOnly;
};
ComponentReach ReachOfComponentKinds(const TypeInfo* developerMarker, std::string_view developerFolder);

}  // namespace talvoran
