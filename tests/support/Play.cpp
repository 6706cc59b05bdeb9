/*
 * Owns the engine of one test and moves it on frame by frame. Run and RunUntil both go through
 * RunFrames, which calls the frame hook, advances the engine by a fixed step and looks for broken
 * positions. Log lines are collected from before the first engine starts until the last one is
 * gone, and the destructor then holds them against the errors that the test expected.
 */
#include "support/Play.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/render/Window.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Paths.h"

namespace fs = std::filesystem;

namespace talvoran {
namespace {

/// 1 January 2030, noon.
constexpr double TestDate = 1893499200;

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

void RequireFinitePositions(const Object& object) {
    if (!IsFinite(object.LocalPosition()) || !std::isfinite(object.LocalRotation().w))
        throw std::runtime_error("the pose of \"" + object.Path() + "\" is not finite");
    for (int i = 0; i < object.ChildCount(); ++i)
        if (object.Child(i).IsActive()) RequireFinitePositions(object.Child(i));
}

bool Contains(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

}  // namespace

Play::Play() : folder(fs::temp_directory_path() / "talvoran-XXXXXX") {
    // Replaces the X's in place, so the folder's real name is known only after this call.
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a temporary folder");
    options.dataFolder = folder + "/data";
    options.seed = 1;
    Log::Observe([this](Log::Level level, std::string_view text) { log.emplace_back(level, text); });
    Restart();
}

Play::~Play() {
    // Goes before the observer does, so that errors logged while quitting still count.
    engine.reset();
    Log::Observe({});
    std::vector<std::string> unmet = expectedErrors;
    int unexpected = 0;
    for (const auto& [level, line] : log) {
        if (level != Log::Level::Error) continue;
        const auto expects = [&text = line](const std::string& piece) { return Contains(text, piece); };
        // One line can meet several expectations, and one expectation excuses any number of lines.
        std::erase_if(unmet, expects);
        // Reports the first 20 and leaves out the rest, so that an error repeated in each frame
        // does not flood the output.
        if (std::ranges::none_of(expectedErrors, expects) && ++unexpected <= 20)
            ADD_FAILURE() << "In the log: " << line;
    }
    for (const std::string& piece : unmet) ADD_FAILURE() << "No error in the log says: " << piece;
    // With an error code the removal does not throw, which in a destructor would end the process.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

void Play::Restart() {
    // Read while the old engine is still there, so that the game's date carries over a restart.
    const double date = engine ? Time::Calendar() : TestDate;
    window.reset();
    // Assigning alone would build the new engine while the old one still lived, with both on the
    // same data folder.
    engine.reset();
    engine = std::make_unique<Engine>(options);
    begun = false;
    Time::SetCalendar(date);
    Paths::AddContentFolder(folder + "/content");
}

void Play::Open(const std::string& scene) {
    // Only the first scene after a start goes through Begin. Later ones are loaded and get one
    // frame.
    if (!std::exchange(begun, true)) return engine->Begin(scene);
    Scenes::Load(scene);
    RunFrames();
}

void Play::OpenYaml(const std::string& objects) {
    const std::string name = "inline" + std::to_string(++sceneCount);
    // A list in brackets may follow its key on the same line, but a list with dashes needs a line
    // of its own.
    WriteContent("scenes/" + name + ".yaml", (objects.starts_with('[') ? "objects: " : "objects:\n") + objects);
    Open(name);
}

void Play::WriteContent(const std::string& path, const std::string& text) {
    WriteFile(folder + "/content/" + path, text);
}
void Play::WriteDataFile(const std::string& name, const std::string& text) {
    WriteFile(options.dataFolder + "/" + name, text);
}

std::string Play::ReadDataFile(const std::string& name) const {
    std::ostringstream text;
    text << std::ifstream(options.dataFolder + "/" + name, std::ios::binary).rdbuf();
    return text.str();
}

void Play::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        if (beforeEachFrame) beforeEachFrame();
        engine->RunFrame(frameTime);
        // Walks all active objects, so a long run does it only on every 16th frame and at its end.
        if (i == count - 1 || Time::FrameCount() % 16 == 0) RequireFinitePositions(SceneRoot());
    }
}

void Play::Run(Duration time) { RunFrames(RoundToInt(time.count() / frameTime)); }

bool Play::RunUntil(const std::function<bool()>& condition, Duration limit) {
    // One second at 60 frames runs at most 60 frames and checks 61 times, before the first frame
    // and after the last.
    for (int left = RoundToInt(limit.count() / frameTime); !condition(); --left) {
        if (left <= 0) return false;
        RunFrames();
    }
    return true;
}

Window& Play::OffScreenWindow() {
    if (!window)
        window = std::make_unique<Window>(
            Window::Options{.width = options.width, .height = options.height, .offScreen = true});
    return *window;
}

void Play::CloseWindow() { window.reset(); }

void Play::Screenshot(const std::string& path) { OffScreenWindow().SaveFrame(path); }

Object& Play::Named(const std::string& name) {
    const std::size_t slash = name.find('/');
    Ref<Object> object = Object::Find(name);
    if (!object) {
        // For "Base/Door" this finds "Base" at any depth and then looks for "Door" below it.
        // Without a slash the whole name is searched.
        object = SceneRoot().FindDescendant(name.substr(0, slash));
        if (object && slash != std::string::npos) object = object->FindChild(name.substr(slash + 1));
    }
    if (!object) throw std::runtime_error("there is no object \"" + name + "\"");
    return *object;
}

int Play::UnexpectedErrors() const {
    // Must judge a line just as the destructor does, or the count would differ from the failures
    // reported at the end.
    return static_cast<int>(std::ranges::count_if(log, [&](const auto& line) {
        const auto expects = [&](const std::string& piece) { return Contains(line.second, piece); };
        return line.first == Log::Level::Error && std::ranges::none_of(expectedErrors, expects);
    }));
}

int Play::Logged(const std::string& text) const {
    return static_cast<int>(std::ranges::count_if(log, [&](const auto& line) { return Contains(line.second, text); }));
}

}  // namespace talvoran
