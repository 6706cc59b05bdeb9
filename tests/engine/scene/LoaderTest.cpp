#include "engine/scene/Loader.h"
#include "support/Play.h"
#include "support/Probe.h"

namespace talvoran {

using Loader = Play;

TEST_F(Loader, CopiesOfATemplateReferToTheirOwnParts) {
    WriteContent("templates/Buoy.yaml", R"(
components: {Probe: {link: Lamp, number: 1, onPing: ["Lamp:SetActive"]}}
children: [{name: Lamp, position: [0, 2, 0]}])");
    OpenYaml(R"([{name: Placed, use: Buoy, set: {Probe.number: 5, "Lamp:position": [0, 3, 0]}}])");
    EXPECT_EQ(Find<Probe>("Placed").number, 5);
    EXPECT_EQ(Find<Probe>("Placed").link->Position().y, 3);

    const Ref<Object> buoy = LoadTemplate("Buoy");
    const Ref<Object> first = Instantiate(buoy), second = Instantiate(buoy, Vec3(7, 0, 0), Quat());
    second->Get<Probe>()->onPing(0);
    EXPECT_EQ(second->Get<Probe>()->link->Position(), Vec3(7, 2, 0));
    EXPECT_FALSE(second->Child(0).IsActiveSelf());
    EXPECT_TRUE(first->Child(0).IsActiveSelf() && buoy->Child(0).IsActiveSelf());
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

}  // namespace talvoran
