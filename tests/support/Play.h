#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/Component.h"

namespace talvoran {

class Window;

using namespace std::chrono_literals;

/// Runs the real game in the test's process: no window, a temporary data folder, a seed, and clocks that move only
/// when the test runs frames. An error in the log that was not expected, or a position that is not finite, fails the
/// test. For another suite name, say `using PlayCannon = Play;`.
class Play : public testing::Test {
public:
    using Duration = std::chrono::duration<double>;

    Play();
    ~Play() override;

    /// Makes the scene the active one, with its components created but not yet started. The first scene opened also
    /// runs the process hooks.
    void Open(const std::string& scene);
    /// Opens a scene written in the test; `objects` is the YAML list of its objects.
    void OpenYaml(const std::string& objects = "[]");
    /// Quits the game and starts a new engine on the same data folder.
    void Restart();
    /// Adds a content file, such as "templates/Buoy.yaml", for this test.
    void WriteContent(const std::string& path, const std::string& text);
    void WriteDataFile(const std::string& name, const std::string& text);
    std::string ReadDataFile(const std::string& name) const;

    void RunFrames(int count = 1);
    void Run(Duration time);
    /// Whether the condition came true within the limit.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, Duration limit);

    // The player's input. Each call runs the frames in which the game sees it.
    void Send(const InputEvent& event);
    void Press(Key key) { Send(KeyEvent{key, true}); }
    void Release(Key key) { Send(KeyEvent{key, false}); }
    void Hold(Key key, Duration time);
    void Tap(Key key) { Hold(key, 0s); }
    /// A named button, such as "Boost", by the first key that is bound to it.
    void Press(const std::string& button) { Press(KeyOf(button)); }
    void Release(const std::string& button) { Release(KeyOf(button)); }
    void Hold(const std::string& button, Duration time) { Hold(KeyOf(button), time); }
    void Tap(const std::string& button) { Tap(KeyOf(button)); }
    /// Pushes the pad's left stick so that "Horizontal" and "Vertical" read these values, and leaves it there.
    void Steer(Vec2 axes);
    /// For `beforeEachFrame`, where no frame may be run.
    static void PostSteering(Vec2 axes);
    static Key KeyOf(const std::string& button);
    void Tilt(Vec3 acceleration) { Send(TiltEvent{acceleration}); }

    // The mouse, which is a finger while it is pressed. Points are pixels from the bottom left.
    void MovePointer(Vec2 point);
    void PressPointer(Vec2 point);
    void ReleasePointer() { Release(Key::MouseLeft); }
    void ClickAt(Vec2 point);
    void Drag(Vec2 from, Vec2 to, Duration time = 0.25s);
    /// Where a finger reaches the canvas object or sprite button. Throws when it is hidden, off screen or covered.
    Vec2 PointOn(const std::string& objectName);
    void Click(const std::string& objectName) { ClickAt(PointOn(objectName)); }
    /// Clicks where exactly these words stand. Throws when they are hidden or covered.
    void ClickText(const std::string& text);
    /// Every point where a press reaches something that answers it: a control of a canvas, a sprite button, or words
    /// of the immediate GUI.
    static std::vector<Vec2> PressablePoints();
    /// Whether a text of any kit that is on the screen contains these words. A failure lists those that are.
    testing::AssertionResult Shows(const std::string& text);

    /// A window off screen, of the size in `options`, opened at the first call.
    Window& OffScreenWindow();
    /// Closes it, so that the next call opens another, whose device has none of the pictures and meshes drawn before.
    void CloseWindow();
    /// Draws the scene as it stands to a PNG file.
    void Screenshot(const std::string& path);

    /// The scene's first component of a kind, active or not. Throws when there is none.
    template <class T>
    T& Find() {
        return *FindComponent<T>(Include::Inactive);
    }
    template <class T>
    T& Find(const std::string& objectName) {
        return *Named(objectName).Get<T>();
    }
    /// The object of that name or path, active or not. Throws when there is none.
    Object& Named(const std::string& name);

    /// Lets errors that contain the text pass, and fails the test unless there is one.
    void ExpectError(const std::string& text) { expectedErrors.push_back(text); }
    const std::vector<std::pair<Log::Level, std::string>>& LogLines() const { return log; }
    /// How many lines of the log, of any level, contain the text.
    int Logged(const std::string& text) const;
    /// How many errors in the log so far were not expected. Each fails the test when it ends.
    int UnexpectedErrors() const;

    Engine::Options options;  ///< takes effect at `Restart`
    double frameTime = 1.0 / 60;
    Callback beforeEachFrame;
    std::unique_ptr<Engine> engine;

private:
    std::unique_ptr<Window> window;
    std::string folder;
    bool begun = false;
    int sceneCount = 0;
    std::vector<std::pair<Log::Level, std::string>> log;
    std::vector<std::string> expectedErrors;
};

}  // namespace talvoran
