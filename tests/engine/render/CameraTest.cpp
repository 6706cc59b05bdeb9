/*
 * Checks a camera's mapping between world and screen, which bounds it counts as in view, and the
 * calls an object gets as it comes into view and leaves it. The first two tests ask the camera
 * directly about given points and boxes. The last runs frames, since moving a box or changing its
 * layer is noticed as frames pass.
 */
#include "engine/render/Camera.h"

#include "engine/render/MeshRenderer.h"
#include "support/Play.h"

namespace talvoran {
namespace {

using PlayCamera = Play;

#define EXPECT_CLOSE(a, b) EXPECT_LT(Distance(a, b), 0.05f)

TEST_F(PlayCamera, ProjectsIntoItsOwnRectangleAndBack) {
    OpenYaml("- {name: Eye, position: [100, 0, 0], rotation: [0, 90, 0], components: {Camera: {fieldOfView: 90}}}");
    Camera& camera = Find<Camera>();
    camera.SetPixelRect({40, 20, 400, 200});

    // Looking along +x, the right is -z.
    const Vec3 point(110, 5, -10);
    // The rectangle's centre is 240, 120, and at 90 degrees its half height of 100 pixels spans 10
    // m at depth 10. Ten metres right and five up add 100 and 50 pixels; z is the depth.
    EXPECT_CLOSE(camera.WorldToScreen(point), Vec3(340, 170, 10));
    EXPECT_CLOSE(camera.ScreenToWorld({340, 170, 10}), point);
    EXPECT_CLOSE(camera.ScreenRay({340, 170}).direction, Normalized(point - Vec3(100, 0, 0)));
    EXPECT_LT(camera.WorldToScreen({90, 0, 0}).z, 0);
    // The eye's own position has depth zero, where a plain perspective division would give
    // infinity.
    EXPECT_TRUE(IsFinite(camera.WorldToScreen({100, 0, 0})));

    camera.orthographic = true;
    camera.orthographicSize = 50;
    // Now 100 pixels span 50 m at any depth, two a metre, adding 20 and 10.
    EXPECT_CLOSE(camera.WorldToScreen(point), Vec3(260, 130, 10));
    EXPECT_CLOSE(camera.ScreenRay({260, 130}).At(9), point);
}

TEST_F(PlayCamera, SeesWhatTouchesItsVolume) {
    OpenYaml("- {name: Eye, components: {Camera: {fieldOfView: 90, nearClip: 0.3}}}");
    // At depth 100 the view's top is at 100. A box centred at 105 misses it with extents of 1 and
    // reaches in with 4.
    const std::pair<Bounds, bool> cases[] = {
        {{{0, 0, 149900}, Vec3(1)}, true}, {{{0, 0, 150100}, Vec3(1)}, false}, {{{0, 0, -5}, Vec3(1)}, false},
        {{{0, 105, 100}, Vec3(1)}, false}, {{{0, 105, 100}, Vec3(4)}, true},   {{{170, 0, 100}, Vec3(1)}, true},
    };
    for (const auto& [bounds, seen] : cases)
        EXPECT_EQ(Find<Camera>().Sees(bounds), seen) << bounds.center.y << ' ' << bounds.center.z;
}

struct Watcher : Component {
    // One sign for each call, so a repeated call shows as a doubled sign.
    std::string heard;
    void BecameVisible() override { heard += '+'; }
    void BecameInvisible() override { heard += '-'; }
};

TEST_F(PlayCamera, TellsAnObjectOnceWhenItComesAndGoes) {
    OpenYaml(R"(
- {name: Eye, components: {Camera: {layers: [Default]}}}
- {name: Box, position: [0, 0, 20], components: {MeshRenderer: {mesh: cube}}}
)");
    Object& box = Named("Box");
    const Watcher& watcher = box.Add<Watcher>();
    RunFrames(3);
    EXPECT_EQ(watcher.heard, "+");
    box.SetPosition({0, 0, -20});
    RunFrames(3);
    EXPECT_EQ(watcher.heard, "+-");
    box.SetPosition({0, 0, 20});
    // In front of the eye again, but on a layer this camera does not draw, so it stays unseen.
    box.layer = LayerNamed("Radar");
    RunFrames();
    EXPECT_FALSE(Find<MeshRenderer>().IsVisible());
    box.layer = 0;
    RunFrames();
    Find<MeshRenderer>().SetEnabled(false);
    // Switching the renderer off tells the object at once, without another frame.
    EXPECT_EQ(watcher.heard, "+-+-");
}

}  // namespace
}  // namespace talvoran
