/*
 * Turns the command line into options and starts the game, or checks its content and exits.
 * Options are validated while they are parsed, and the scene's name after that. Exceptions that
 * get past the parsing end in the handler of `main`, which prints them and returns 2; a content
 * check that logged errors returns 1.
 */
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <random>

#include <CLI/CLI.hpp>

#include "engine/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Device.h"
#include "engine/system/Paths.h"
#include "game/app/ContentCheck.h"
#include "game/menus/title/FirstCheck.h"

using namespace talvoran;

namespace {

constexpr const char* FirstScene = "Boot";

void ReadSize(const std::string& text, Engine::Options& options) {
    char extra = 0;
    // `extra` catches trailing text: "1280x720" fills two values and passes, "1280x720p" fills
    // three and is refused, as is "1280" with one.
    const bool read = std::sscanf(text.c_str(), "%5dx%5d%c", &options.width, &options.height, &extra) == 2;
    if (!read || std::min(options.width, options.height) < 240 || std::max(options.width, options.height) > 8192)
        throw CLI::ValidationError("--size", "expected WxH, each from 240 to 8192");
}

/// Leaves the player's data folder, and the log of the last run in it, alone.
int RunContentCheck(Engine::Options options) {
    options.dataFolder = std::filesystem::temp_directory_path() / "talvoran-XXXXXX";
    // `mkdtemp` writes the unique name over the X's in place, so `dataFolder` then names the real
    // folder for the engine and for the removal.
    if (!mkdtemp(options.dataFolder.data())) throw std::runtime_error("cannot make a temporary folder");
    ContentCounts counts{};
    {
        // The inner block destroys the engine before its folder is removed and before the errors
        // are counted, so those logged during its shutdown count too.
        const Engine engine(options);
        counts = CheckContent();
    }
    std::filesystem::remove_all(options.dataFolder);
    // Faults leave standard output empty: the counts are printed only for a run without errors.
    if (Log::ErrorCount() > 0) return 1;
    std::printf("scenes %d\naircraft %d\nmissions %d\nlanguages %d\n", counts.scenes, counts.aircraft, counts.missions,
                counts.languages);
    return 0;
}

}  // namespace

int main(int argc, char** argv) try {
    // Each run draws its own seed unless `--seed` replaces it.
    Engine::Options options{.dataFolder = Paths::DefaultDataFolder(), .seed = std::random_device()()};
    bool fullscreen = false;
    bool checkContent = false;
    int maxFps = 60;
    std::string scene;

    // Named, so that the help shows the name to type and not the path that ./play started.
    CLI::App command("Talvoran, a flight-combat game", "talvoran");
    command.add_option("--data-dir", options.dataFolder, "Where profiles, settings and the log are kept");
    command.add_option_function<std::string>(
        "--size", [&](const std::string& text) { ReadSize(text, options); }, "The window's size, such as 1280x720");
    command.add_flag("--fullscreen", fullscreen, "Cover the desktop");
    command.add_option("--max-fps", maxFps, "60 by default; 0 is no limit and no vertical sync")
        ->check(CLI::Range(0, 1000));
    command.add_option("--scene", scene, "Start up, then open this scene in place of the title");
    command.add_option("--seed", options.seed, "The seed of the game's random numbers")
        ->check([](const std::string& text) {
            // The conversion would take "-5" as a huge number, and one too large for the seed as its largest.
            std::uint64_t seed = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
            // The end must be reached as well, since `from_chars` stops at the first character
            // that is no digit: it reads "12a" as 12.
            return !text.empty() && error == std::errc() && end == text.data() + text.size()
                       ? std::string()
                       : fmt::format("expected a whole number from 0 to {}", std::numeric_limits<std::uint64_t>::max());
        });
    command.add_flag("--developer", options.developer, "Let the debug keys reach the game");
    command.add_flag("--check-content", checkContent, "Load all content, report its faults, and exit");
    command.set_version_flag("--version", "Talvoran " + Device::AppVersion());
    try {
        command.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Requests for help or the version arrive as `CLI::Success`, and `exit` prints the answer
        // and gives 0. Real parsing errors are not caught here and go on to the handler of `main`.
        return command.exit(request);
    }

    // Comes before the tests of `--scene`, which a content check ignores along with the window and
    // frame rate options.
    if (checkContent) return RunContentCheck(options);
    if (!scene.empty() && !Scenes::Exists(scene)) throw std::runtime_error("there is no scene \"" + scene + "\"");
    // Boot would open itself again after each start, for ever.
    if (scene == FirstScene)
        throw std::runtime_error("--scene: the game starts in " + scene + "; name a scene to open after it");
    Application application(options, fullscreen, maxFps);
    *FirstCheck::requestedScene = scene;
    // Boot is opened even when a scene was asked for; that name is left in
    // `FirstCheck::requestedScene` beforehand.
    application.Run(FirstScene);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "talvoran: %s\n", error.what());
    return 2;
}
