/*
 * Writes templates and scenes as content files, loads them, and checks both the objects that
 * result and the errors that are logged. Expected errors are announced before the load that raises
 * them, and they name file, line and reason. A fault costs the part it stands in, not the scene:
 * sound objects of the same file still appear. Dial supplies fields with limits, so that refused
 * values can be told from its defaults.
 */
#include "engine/scene/Loader.h"
#include "engine/scene/Type.h"
#include "support/Play.h"
#include "support/Probe.h"

namespace talvoran {

/// A dial with the kinds of limit that data can break.
struct Dial : Component {
    // The rule spans two fields, so it is checked on the band as a whole; equal ends are allowed.
    struct Band {
        int low = 0, high = 0;
        static void Describe(Type<Band>& type) {
            type.Field<&Band::low>().Field<&Band::high>().Require(
                [](const Band& band) { return band.low <= band.high; }, "low is above high");
        }
    };
    // These defaults keep Dial's own rule, 0 <= 1, so a component whose data is refused still
    // holds a valid state.
    float lifetime = 1, reading = 0;
    List<int> counts;
    Vec3 offset;
    List<Band> bands;

    // Min and Range apply to the field named just before them. On a list or a vector they limit
    // the single numbers inside it, while Require looks at the finished Dial.
    static void Describe(Type<Dial>& type) {
        type.Field<&Dial::lifetime>()
            .Min(0)
            .Field<&Dial::reading>()
            .Field<&Dial::counts>()
            .Range(0, 9)
            .Field<&Dial::offset>()
            .Range(-10, 10)
            .Field<&Dial::bands>()
            .Require([](const Dial& dial) { return dial.reading <= dial.lifetime; }, "reads past its lifetime");
    }
};
TALVORAN_COMPONENT(Dial);

template <class T>
struct Holder {
    T held_2;
};
// A field described by its member alone takes the member's own name, in nested classes and templates too.
static_assert(MemberName<&Dial::lifetime>() == "lifetime");
static_assert(MemberName<&Dial::Band::low>() == "low");
// A trailing digit and underscore belong to the name and must not be cut off with the template's
// brackets.
static_assert(MemberName<&Holder<List<int>>::held_2>() == "held_2");

using Loader = Play;

TEST_F(Loader, CopiesOfATemplateReferToTheirOwnParts) {
    WriteContent("templates/Buoy.yaml", R"(
components: {Probe: {link: Lamp, number: 1, onPing: ["Lamp:SetActive"]}}
children: [{name: Lamp, position: [0, 2, 0]}])");
    OpenYaml(R"([{name: Placed, use: Buoy, set: {Probe.number: 5, "Lamp:position": [0, 3, 0]}}])");
    EXPECT_EQ(Find<Probe>("Placed").number, 5);
    // The template puts its Lamp at height 2 and the scene overrides that with 3. Reading 3
    // through the link shows that it leads to the Lamp of this copy.
    EXPECT_EQ(Find<Probe>("Placed").link->Position().y, 3);

    const Ref<Object> buoy = LoadTemplate("Buoy");
    const Ref<Object> first = Instantiate(buoy), second = Instantiate(buoy, Vec3(7, 0, 0), Quat());
    // The 0 arrives at SetActive as false. It must switch off the Lamp of the second copy alone,
    // leaving the first copy and the template lit.
    second->Get<Probe>()->onPing(0);
    EXPECT_EQ(second->Get<Probe>()->link->Position(), Vec3(7, 2, 0));
    EXPECT_FALSE(second->Child(0).IsActiveSelf());
    EXPECT_TRUE(first->Child(0).IsActiveSelf() && buoy->Child(0).IsActiveSelf());
    // The template's root is not active although its Lamp is switched on, so a loaded template
    // takes no part in the scene.
    EXPECT_FALSE(buoy->IsActive());
}

TEST_F(Loader, EveryFaultNamesItsFileLineAndReason) {
    WriteContent("templates/Ouroboros.yaml", "children:\n  - use: Ouroboros");
    WriteContent("templates/Torn.yaml", "name: [unclosed");
    WriteContent("scenes/Bad.yaml", R"(objects:
  - components: {Probe: {numbr: 1}}
  - components: {Prob: }
  - components: {Probe: {link: Nowhere}}
  - use: Ouroboros
  - components: {MeshRenderer: {mesh: art/Missing.glb}}
  - components: {Probe: {onPing: [Probe.Pong]}}
  - {tag: Stranger, layer: Attic}
  - components: {Probe: {number: many}}
  - components: {SplinePathFollower: {mode: Twice}}
  - {use: Torn}
  - {name: Sound})");
    for (const char* fault :
         {"scenes/Bad.yaml:2: Probe has no field \"numbr\"", "scenes/Bad.yaml:3: unknown component \"Prob\"",
          "scenes/Bad.yaml:4: \"Nowhere\" leads to no object",
          "templates/Ouroboros.yaml:2: templates/Ouroboros.yaml includes itself",
          "scenes/Bad.yaml:6: there is no file \"art/Missing.glb\"",
          "scenes/Bad.yaml:7: Probe has no operation \"Pong\"", "scenes/Bad.yaml:8: unknown tag",
          "scenes/Bad.yaml:8: unknown layer", "scenes/Bad.yaml:9: \"many\" is not a number",
          "scenes/Bad.yaml:10: \"Twice\" is none of Once, Loop, PingPong", "templates/Torn.yaml:1:"})
        ExpectError(fault);
    Open("Bad");
    EXPECT_TRUE(Object::Find("Sound"));
}

TEST_F(Loader, ANumberOutsideItsLimitsIsRefusedWithFileAndLine) {
    WriteContent("templates/Gauge.yaml", "components: {Dial: {lifetime: 4, reading: 3}}");
    // Fine sits exactly on its limits, which are inclusive. Past is valid in its template, 3 <= 4,
    // and breaks the rule only through the override, 5 > 4, so the scene's line is blamed.
    WriteContent("scenes/Limits.yaml", R"(objects:
  - {name: Fine, components: {Dial: {lifetime: 0, counts: [0, 9], offset: [-10, 0, 10], bands: [{low: 2, high: 2}]}}}
  - name: Broken
    components:
      Dial:
        lifetime: -10
        counts: [1, 10]
        offset: 11
        bands: [{low: 1, high: 2}, {low: 3, high: 2}]
  - {name: Huge, components: {Dial: {reading: 1e39}}}
  - {name: Endless, components: {Dial: {reading: inf}}}
  - {name: Past, use: Gauge, set: {Dial.reading: 5}})");
    for (const char* fault :
         {"scenes/Limits.yaml:6: lifetime must be at least 0, not -10",
          "scenes/Limits.yaml:7: counts must be from 0 to 9, not 10",
          "scenes/Limits.yaml:8: offset must be from -10 to 10, not 11",
          "scenes/Limits.yaml:9: Band: low is above high", "scenes/Limits.yaml:10: 1e39 does not fit a float",
          "scenes/Limits.yaml:11: inf is not a finite number", "scenes/Limits.yaml:12: Dial: reads past its lifetime"})
        ExpectError(fault);
    Open("Limits");
    EXPECT_EQ(Find<Dial>("Fine").counts, List<int>({0, 9}));
    EXPECT_EQ(Find<Dial>("Broken").lifetime, 1) << "a refused number leaves the field as it was";
    // One bad number refuses the whole list: the 1 before the 10 is not kept either.
    EXPECT_EQ(Find<Dial>("Broken").counts, List<int>());
}

TEST_F(Loader, AFileThatCannotBeReadIsNamedWithItsLine) {
    // Ten values at level a become 100 at b and 1000 at c, up to 10^9 at i, from nine short lines.
    // The limit must therefore count values as aliases multiply them, not as they are written.
    std::string laughs = "ha: &a [ha, ha, ha, ha, ha, ha, ha, ha, ha, ha]";
    for (char level = 'b'; level <= 'i'; ++level)
        laughs += fmt::format("\n{0}: &{0} [*{1}, *{1}, *{1}, *{1}, *{1}, *{1}, *{1}, *{1}, *{1}, *{1}]", level,
                              static_cast<char>(level - 1));
    WriteContent("templates/Laughs.yaml", laughs);
    // The lone byte E9 stands in a YAML comment, so the text is checked as a whole and not just
    // where values are read.
    WriteContent("templates/Garbled.yaml", "name: Garbled\ncomponents:\n  Probe: {}\n  # caf\xe9\n");
    WriteContent("scenes/Empty.yaml", "");
    WriteContent("scenes/Odd.yaml", R"(objects: [{use: Laughs}, {use: Garbled}, {name: Kept}])");
    ExpectError("templates/Laughs.yaml:");
    ExpectError("holds more than 100000 values, counting each use of an alias");
    ExpectError("templates/Garbled.yaml:4: the text is not UTF-8");
    ExpectError("scenes/Empty.yaml:1: the file is empty");
    Open("Odd");
    EXPECT_TRUE(Object::Find("Kept"));
    Open("Empty");
}

}  // namespace talvoran
