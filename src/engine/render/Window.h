#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/Png.h"

namespace talvoran {

/// The game's window and its drawing context; one at a time. The logical screen is scaled to fit it, with black bars
/// where their shapes differ.
class Window {
public:
    struct Options {
        std::string title = "Talvoran";
        int width = 1280;
        int height = 720;
        bool fullscreen = false;  ///< covers the desktop, whose video mode stays
        bool vsync = true;
        bool offScreen = false;  ///< draws into memory, and needs no display
        /// Started once the display answers, so that it goes on while the window and its context are made. A start
        /// that finds no display fails before it, with no work in flight.
        std::function<void()> whileOpening;
    };

    /// Raises an error of one line when there is no display or no OpenGL ES 3.
    explicit Window(const Options& options);
    ~Window();

    /// In pixels, which on a dense display are more than the size asked for.
    Vec2 DrawableSize() const;
    /// From the position of a mouse event to logical pixels from the bottom left.
    Vec2 ToScreen(Vec2 windowPoint) const;
    /// The same for a finger, whose position is a fraction of the window.
    Vec2 FractionToScreen(Vec2 fraction) const;

    /// Draws every camera and overlay, and shows the result.
    void DrawFrame();
    /// Draws a frame and returns it instead of showing it.
    Bitmap CaptureFrame();
    void SaveFrame(const std::string& pngPath) { WritePng(pngPath, CaptureFrame()); }

private:
    struct Parts;

    Rect PictureArea() const;
    void Compose();

    std::unique_ptr<Parts> parts;
};

}  // namespace talvoran
