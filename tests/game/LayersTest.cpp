/*
 * Keeps the source folders in layers by reading the include lines of the files and listing those
 * that a layer's pattern forbids. One test runs this over the real sources, the other over a small
 * tree in the temporary folder, which shows that the search does find offenders.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "engine/system/Paths.h"

namespace talvoran {

namespace {

namespace fs = std::filesystem;

/// The folders under `src/` whose files may not include what `forbidden` matches.
struct Layer {
    std::string name;
    std::vector<std::string> folders;
    std::regex forbidden;
};

// The pattern starts at the opening quote, so it matches quoted paths from the source root. It
// must stand above the table, which copies it during initialisation.
const std::regex upper{R"("game/(flight|weapons|enemies|missions|presentation|menus|services)/)"};
// The tests below pick layers by index: 2 is the foundation, 3 is combat. The lookahead in "core"
// forbids every game folder except core itself.
const Layer layers[] = {
    {"engine", {"engine"}, std::regex(R"("game/)")},
    {"core", {"game/core"}, std::regex(R"("game/(?!core/))")},
    {"foundation", {"game/core", "game/app", "game/profile", "game/content", "game/localization"}, upper},
    {"combat",
     {"game/flight", "game/weapons", "game/enemies"},
     std::regex(R"("game/(missions|presentation|menus|services)/)")},
};

// Goes from the content file to its folder, to the folder above, and from there into "src".
fs::path Sources() { return fs::path(Paths::Content("style.yaml")).parent_path().parent_path() / "src"; }

/// "file:line: include" for each include of `layer` under `sources` that reaches up.
std::vector<std::string> ReachingUp(const Layer& layer, const fs::path& sources = Sources()) {
    std::vector<std::string> found;
    for (const std::string& folder : layer.folders) {
        // The iterator throws if a folder is absent, so a misspelt or removed folder fails the
        // test instead of passing unread. Its order is unspecified; a list of offenders from
        // several files has no fixed order.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sources / folder)) {
            if (!entry.is_regular_file()) continue;
            const std::string file = fs::relative(entry.path(), sources).string();
            std::ifstream source(entry.path());
            int number = 0;
            for (std::string line; std::getline(source, line);) {
                ++number;
                // An include that is indented or commented out does not begin the line and is
                // skipped.
                if (!line.starts_with("#include") || !std::regex_search(line, layer.forbidden)) continue;
                // Takes what stands between the first and last quote: with these at 9 and 40, the
                // 30 characters from 10.
                const std::string included = line.substr(line.find('"') + 1, line.rfind('"') - line.find('"') - 1);
                found.push_back(file + ":" + std::to_string(number) + ": " + included);
            }
        }
    }
    return found;
}

TEST(Layers, NoneIncludesOneAboveIt) {
    for (const Layer& layer : layers) EXPECT_EQ(ReachingUp(layer), std::vector<std::string>()) << layer.name;
}

TEST(Layers, AnIncludeThatReachesUpIsNamedWithItsFileAndLine) {
    // The process id keeps test runs at the same time out of each other's folder.
    const fs::path sources = fs::temp_directory_path() / ("talvoran-layers-" + std::to_string(::getpid()));
    for (const char* folder : {"game/core", "game/app", "game/profile", "game/content/sub", "game/localization"})
        fs::create_directories(sources / folder);
    std::ofstream(sources / "game/content/sub/Up.h")
        << "#pragma once\n\n#include \"game/app/StateKeeper.h\"\n#include \"game/menus/kit/LoadingScreen.h\"\n";
    EXPECT_EQ(ReachingUp(layers[2], sources),
              std::vector<std::string>{"game/content/sub/Up.h:4: game/menus/kit/LoadingScreen.h"});

    // Combat includes the foundation and its own folders, but none of the layers above it.
    for (const char* folder : {"game/flight", "game/weapons", "game/enemies/air"})
        fs::create_directories(sources / folder);
    std::ofstream(sources / "game/enemies/air/Up.cpp")
        << "#include \"game/profile/Player.h\"\n#include \"game/flight/FlightDisplay.h\"\n"
           "#include \"game/missions/GameController.h\"\n#include \"game/presentation/hud/HUD.h\"\n";
    EXPECT_EQ(ReachingUp(layers[3], sources),
              (std::vector<std::string>{"game/enemies/air/Up.cpp:3: game/missions/GameController.h",
                                        "game/enemies/air/Up.cpp:4: game/presentation/hud/HUD.h"}));
    fs::remove_all(sources);
}

}  // namespace

}  // namespace talvoran
