/*
 * Runs the asset tool as a separate process on small recipes and checks the model, sound or
 * message that comes out, then checks the shipped art and sounds themselves. A test hands its
 * recipe to Make, which leaves the "made" file and "said.txt" in the data folder, and reads them
 * back through the game's loaders or as raw bytes. Each Make starts "said.txt" afresh, so a
 * message has to be read before the next one. The last three tests make nothing and look only at
 * shipped content.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/render/HeightField.h"
#include "engine/render/Model.h"
#include "engine/system/Paths.h"
#include "support/Play.h"

namespace talvoran {
namespace {

// A file that cannot be opened gives an empty string rather than an error.
std::string ReadAll(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

/// Runs the asset tool, and reads what it makes as the game does.
class Assets : public Play {
protected:
    /// Makes "made.glb" or the like in the data folder; what the tool says goes to "said.txt".
    bool Make(const std::string& name, const std::string& recipe) {
        WriteDataFile(name, recipe);
        // The link is resolved first, so that the tool is looked for beside the real test program.
        // The command then changes folder, which is why the recipe and "made" can be given as bare
        // names.
        const auto tool = std::filesystem::canonical("/proc/self/exe").replace_filename("talvoran-assets");
        const std::string command =
            "cd '" + Paths::DataFolder() + "' && '" + tool.string() + "' " + name + " made 2>said.txt";
        return std::system(command.c_str()) == 0;
    }

    static std::vector<int16_t> Samples(const std::string& path) {
        const std::string bytes = ReadAll(path);
        // Skips the four letters and the four bytes of length behind them: with "data" at byte 36
        // the samples start at 44. All that follows is taken as 16-bit samples, so the chunk has
        // to be the file's last.
        const size_t start = bytes.find("data") + 8;
        std::vector<int16_t> samples((bytes.size() - start) / 2);
        std::memcpy(samples.data(), bytes.data() + start, samples.size() * 2);
        return samples;
    }
};

TEST_F(Assets, PartsArriveInGameAxesAndFaceOutward) {
    ASSERT_TRUE(Make("a.model.yaml", R"(
palette: {paint: "#ff000080"}
shapes:
  - {part: box, box: 2, colour: paint, at: [5, 1, 2], paint: [{colour: "#00ff00", y: [1.5, 9]}]}
  - {part: flipped, sphere: 1, colour: paint, scale: [-1, 1, 1]}
  - {part: forward, loft: [[-1, 0, 1, 1, 1], [1, 0, 1, 1, 1]], colour: paint}
  - {part: backward, loft: [[1, 0, 1, 1, 1], [-1, 0, 1, 1, 1]], colour: paint}
  - {part: fin, wing: [[0, -1, 1, 2, 0.2], [0, 1, 1, 2, 0.2]], colour: paint}
)"));
    Model model(Paths::InDataFolder("made.glb"));
    EXPECT_EQ(model.Part("box")->pivot, Vec3(5, 1, 2));
    // Vertices are measured from the pivot, while the recipe's paint starts at 1.5 in the model:
    // 1.5 - 1 = 0.5. Vertices on that edge may be of either colour, hence the overlap of 0.002.
    for (const Vertex& vertex : model.Part("box")->Vertices()) {
        const bool painted = vertex.color[1] == 255;
        EXPECT_TRUE(painted ? vertex.position.y > 0.499f : vertex.position.y < 0.501f);
        EXPECT_TRUE(painted || vertex.color == (Rgba8{255, 0, 0, 128}));
    }
    for (const char* name : {"box", "flipped", "forward", "backward", "fin"}) {
        const Mesh& mesh = *model.Part(name);
        const auto corner = [&](size_t i) { return mesh.Vertices()[mesh.Indices()[i]]; };
        // Each solid lies around its own origin, so an outward front points the same way as the
        // corner it starts from, and both products are positive. A mirroring scale or sections
        // listed in reverse would turn the winding inward if the tool did not make up for it.
        for (size_t i = 0; i < mesh.Indices().size(); i += 3) {
            const Vec3 a = corner(i).position,
                       front = glm::cross(corner(i + 1).position - a, corner(i + 2).position - a);
            ASSERT_GT(glm::dot(front, a), 0) << name;
            ASSERT_GT(glm::dot(front, corner(i).normal), 0) << name;
        }
    }
}

TEST_F(Assets, MistakesAreReportedWithFileAndLine) {
    WriteDataFile("loop.shared.yaml", "shapes: [{use: loop}]");
    const struct {
        const char *name, *recipe, *message;
    } cases[] = {
        {"a.model.yaml", "shapes:\n- {box: 1, color: red}", "a.model.yaml:2: unknown key 'color'"},
        {"a.model.yaml", "shapes:\n- {box: 1, colour: red}", "a.model.yaml:2: unknown colour 'red'"},
        {"a.model.yaml", "shapes:\n- {box: 1}", "a.model.yaml:2: 'colour' is missing"},
        {"a.model.yaml", "shapes:\n- use: none", "a.model.yaml:2: there is no"},
        {"a.model.yaml", "shapes:\n- use: loop", "loop.shared.yaml:1: a shared recipe uses itself"},
        {"a.texture.yaml", "size: 8\ncells: 3", "a.texture.yaml:2: cells must be powers of two"},
        {"a.sound.yaml", "length: 1\npeak: 2", "a.sound.yaml:2: a peak above 1"},
    };
    for (const auto& [name, recipe, message] : cases) {
        EXPECT_FALSE(Make(name, recipe)) << recipe;
        EXPECT_THAT(ReadDataFile("said.txt"), testing::HasSubstr(message));
    }
}

TEST_F(Assets, ALoudLoopNeitherClipsNorHasASeamAndRepeatsExactly) {
    // Neither the held tone nor the late note ends where the loop does.
    const std::string recipe = R"(
length: 1
loop: true
peak: 0.5
reverb: [0.5, 2]
layers:
  - {wave: sine, pitch: 50.25, gain: 20}
  - {wave: sine, pitch: 62.5, gain: 20, at: 0.9, length: 0.3, attack: 0.02}
)";
    ASSERT_TRUE(Make("a.sound.yaml", recipe));
    const auto samples = Samples(Paths::InDataFolder("made.wav"));
    ASSERT_EQ(samples.size(), 44100u);
    int loudest = 0, steepest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        loudest = std::max(loudest, std::abs(samples[i]));
        // The modulo takes in the step from the last sample back to the first. At 50.25 turns a
        // second the held tone is a quarter turn off there, and the late note runs to 1.2 seconds,
        // 0.2 past the end.
        steepest = std::max(steepest, std::abs(samples[(i + 1) % samples.size()] - samples[i]));
    }
    EXPECT_NEAR(loudest, 16384, 2);
    EXPECT_LT(steepest, 200);  // a 62.5 Hz tone this loud moves by 146 in a sample
    ASSERT_TRUE(Make("a.sound.yaml", recipe));
    EXPECT_EQ(Samples(Paths::InDataFolder("made.wav")), samples);
}

TEST_F(Assets, RunwaysAreLevelWhereTheirRecipesSayAndEdgesLieUnderTheSea) {
    const struct {
        std::string name;
        Vec3 runway;
        float span;
    } lands[] = {{"Archipelago", {0, 20, -6000}, 2000},
                 {"Canyons", {0, 60, -7000}, 2000},
                 {"Glacier", {0, 40, -7500}, 3000},
                 {"Coast", {2500, 25, -6000}, 2000}};
    for (const auto& land : lands) {
        const auto field = HeightField::Load("art/landscapes/" + land.name + "/height.png");
        const auto height = [&](float x, float z) {
            // Turns world coordinates into the picture's 0 to 1, and the stored share back into a
            // height: 0.11 with a span of 2000 is 220 - 200 = 20.
            return field->Sample(x / 24000 + 0.5f, z / 24000 + 0.5f) * land.span - 200;
        };
        // Steps of 0.125 are exact in binary, so t does reach 1 and both ends are measured.
        for (float t = -1; t <= 1; t += 0.125f) {
            EXPECT_NEAR(height(land.runway.x + 450 * t, land.runway.z + 1400 * t), land.runway.y, 0.05f) << land.name;
            EXPECT_LT(std::max(height(12000, 12000 * t), height(12000 * t, -12000)), -100) << land.name;
        }
    }
}

TEST_F(Assets, ShippedLoopsComeRoundWithoutASeam) {
    // The step from a loop's last sample to its first is to be no steeper than nine in ten of the steps in the 50 ms
    // on either side of it: a click stands out from those, and a loud passage has steep steps all round.
    const std::regex looped("(^|\n)loop: true");
    int loops = 0;
    for (const std::string& name : Paths::ListContent("sound", ".sound.yaml")) {
        if (!std::regex_search(ReadAll(Paths::Content("sound/" + name + ".sound.yaml")), looped)) continue;
        ++loops;
        const std::string file = Paths::Content("sound/" + name + ".wav");
        // The low byte of a WAV header's channel count.
        const int channels = ReadAll(file)[22];
        const auto samples = Samples(file);
        const size_t frames = samples.size() / channels, near = 2205;
        ASSERT_GT(frames, 2 * near) << name;
        for (int channel = 0; channel < channels; ++channel) {
            const auto at = [&](size_t frame) { return int(samples[frame % frames * channels + channel]); };
            // The window runs through the seam, as at() wraps round, but leaves out the step under
            // test: 2 * 2205 - 1 = 4409 steps a channel, of which the one at index 3968 in order
            // of size is the limit.
            std::vector<int> steps;
            for (size_t frame = frames - near; frame < frames + near; ++frame)
                if (frame != frames - 1) steps.push_back(std::abs(at(frame + 1) - at(frame)));
            std::ranges::nth_element(steps, steps.begin() + steps.size() * 9 / 10);
            EXPECT_LE(std::abs(at(0) - at(frames - 1)), steps[steps.size() * 9 / 10]) << name << " " << channel;
        }
    }
    // Keeps the test from passing on an empty list.
    EXPECT_GE(loops, 8);
}

TEST_F(Assets, ModelsKeepToTheirTriangleBudgets) {
    for (const auto& [folder, budget] :
         {std::pair{"art/aircraft", 2500u}, {"art/enemies", 1200u}, {"art/trees", 160u}, {"art/props", 30u}}) {
        const auto names = Paths::ListContent(folder, ".glb");
        EXPECT_FALSE(names.empty()) << folder;
        for (const std::string& name : names) {
            EXPECT_LE(Mesh::Load(folder + ("/" + name) + ".glb")->Indices().size() / 3, budget) << name;
        }
    }
}

}  // namespace
}  // namespace talvoran
