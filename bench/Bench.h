#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/Key.h"
#include "engine/render/Graphics.h"

namespace talvoran {

class Window;
struct Bitmap;

/// The real game on a data folder of its own, started up into one scene as if the player had chosen it.
class BenchGame {
public:
    static constexpr double FrameTime = 1.0 / 60;

    struct Options {
        std::optional<Quality> quality;  ///< the machine's own choice when absent
        bool window = false;             ///< a window of 1280x720 on the display, without vsync, that `DrawFrame` shows
        bool boot = true;                ///< through the start-up, which chooses the mission; false opens it at once
    };

    BenchGame(const std::string& scene, const Options& options);
    explicit BenchGame(const std::string& scene) : BenchGame(scene, Options{}) {}
    ~BenchGame();

    /// A frame that is not drawn.
    void RunFrame();
    /// A frame that is drawn and shown, with everything that it takes, until the renderer has finished it.
    void DrawFrame();
    Window& GetWindow() { return *window; }
    /// The frame that built the scene and the first one that showed it, in seconds on the wall.
    double loadSeconds = 0;

private:
    std::string folder;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Window> window;
};

/// The first key bound to a button, such as "Missile".
Key KeyOf(const std::string& button);
/// Seconds on the wall.
double TimeOf(const std::function<void()>& work);
/// Seconds of processor time that the process has used so far, on all its threads.
double ProcessorSeconds();
/// Seconds of processor time that the calling thread has used so far.
double ThreadSeconds();
/// The most memory that the process has held at once so far, in MiB, but for what `Unweighed` held.
double PeakMemory();
/// Does work of the bench's own, such as copying a frame, and lets its memory go before it can count in the peak.
void Unweighed(const std::function<void()>& work);

/// The times of a run of frames.
struct FrameTimes {
    std::vector<double> wall;  ///< seconds on the wall, each frame
    double processor = 0;      ///< seconds of processor time, all frames together
    double game = 0;           ///< seconds of processor time of the game's own thread, all frames together

    /// Times one frame.
    void Time(const std::function<void()>& frame);
    double ProcessorPerFrame() const { return processor / static_cast<double>(wall.size()); }
    double GamePerFrame() const { return game / static_cast<double>(wall.size()); }
};
/// The value below which the fraction `part` of the samples lie.
double Percentile(std::vector<double> samples, double part);
inline double Median(std::vector<double> samples) { return Percentile(std::move(samples), 0.5); }

/// Throws for a picture of one colour, such as a black one.
void RequirePicture(const Bitmap& picture);
/// Frame times of the yardstick, in a window of its own: 32,768 triangles of rolling ground under a camera gliding over
/// it, two reads of one noisy picture and haze in each pixel, the picture cleared to black each frame.
FrameTimes FloorFrames(int frames, const std::string& picture = {});
/// Frame times in the midst of the heaviest mission's fight, with the display, the radar and an enemy's inset.
FrameTimes MissionFrames(Quality quality, const std::string& picture = {});
/// The wall time of the slowest scene's load, from the frame that builds it to the first one that shows it.
double SlowestSceneLoad(std::string& slowest);

/// Seconds of a fight with 40 enemies that are simulated in one second on the wall.
double SimRealtimeFactor();
/// How many times as long a second of the fight takes with 400 enemies as with 40.
double SimGrowth10x();

struct LaunchFigures {
    double firstFrameSeconds = 0;  ///< from the launch to the first frame shown
    double titleCores = 0;         ///< processor cores that the title screen keeps busy at 60 frames a second
};
/// Starts the game as a player would, with no display, and watches it.
LaunchFigures MeasureLaunch();

}  // namespace talvoran
