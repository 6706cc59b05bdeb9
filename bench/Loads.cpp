#include "Bench.h"
#include "engine/system/Paths.h"

namespace talvoran {

double SlowestSceneLoad(std::string& slowest) {
    double longest = 0;
    for (const std::string& scene : Paths::ListContent("scenes", ".yaml")) {
        // The boot scene is the first frame, which is timed from the launch.
        if (scene.starts_with("test/") || scene == "Boot") continue;
        const BenchGame game(scene, {.window = true});
        if (game.loadSeconds > longest) {
            longest = game.loadSeconds;
            slowest = scene;
        }
    }
    return longest;
}

}  // namespace talvoran
