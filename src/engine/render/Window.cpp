/*
 * Opens an OpenGL ES window through SDL and fits the picture into it. The constructor starts SDL's
 * video, opens a context, reads the device's name from it, may reopen with smooth edges, and only
 * then makes the compositor, which needs the final context. Compose measures the drawable afresh
 * each time, so a resized window needs no notice. Points are converted with the same PictureArea
 * as the drawing, so that both agree.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "engine/render/Compositor.h"
#include "engine/system/Device.h"
#include "engine/system/Screen.h"

namespace talvoran {
namespace {

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

struct Video {
    explicit Video(bool offScreen) {
        if (offScreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        // Taken off screen, and also when the environment sets SDL's own driver variable, which
        // SDL_GetHint reports too.
        if (SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display to open a window on");
            return;
        }
        // Only the displays that the environment names are tried, so that SDL neither falls back on drivers that
        // show nothing nor has the others complain, and the message can say which display did not answer.
        std::string drivers, named;
        for (const auto& [variable, driver] : {std::pair{"DISPLAY", "x11"}, std::pair{"WAYLAND_DISPLAY", "wayland"}}) {
            const char* display = SDL_getenv(variable);
            if (!display || !*display) continue;
            drivers += (drivers.empty() ? "" : ",") + std::string(driver);
            named += fmt::format("{}{}=\"{}\"", named.empty() ? "" : " or ", variable, display);
        }
        if (drivers.empty())
            throw std::runtime_error("no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
        const bool opened = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        // SDL reads the hint only while starting. Left set, it would send a later Video down the
        // branch above, as if the driver had been chosen outside.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (!opened) throw std::runtime_error("no window can be opened: no display answers at " + named);
    }
    Video(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

std::string DeviceName() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

}  // namespace

struct Window::Parts {
    // Members are destroyed in reverse order: the compositor while its context still exists, then
    // the context, its window, and SDL's video last.
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(void*)> context{nullptr, SDL_GL_DeleteContext};
    std::unique_ptr<Compositor> compositor;

    explicit Parts(bool offScreen) : video(offScreen) {}

    bool Open(const Options& options, int samples) {
        // The context goes before the window it was made for. The attributes below count only for
        // windows created after them, so another number of samples needs both anew.
        context.reset();
        window.reset();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
            SDL_GL_SetAttribute(bits, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height, flags));
        if (window) context.reset(SDL_GL_CreateContext(window.get()));
        return context != nullptr;
    }
};

Window::Window(const Options& options) : parts(std::make_unique<Parts>(options.offScreen)) {
    if (options.whileOpening) options.whileOpening();
    if (!parts->Open(options, 0)) Fail("cannot draw with OpenGL ES 3");
    const std::string device = DeviceName();
    // Smooth edges cost a graphics card next to nothing, but double the work of a software renderer.
    const bool software = device.find("llvmpipe") != std::string::npos || device.find("softpipe") != std::string::npos;
    // Off screen or on a software renderer the first context stays. Otherwise, if four samples are
    // refused, the plain one must be opened again, as the failed try has already destroyed it.
    if (!software && !options.offScreen && !parts->Open(options, 4) && !parts->Open(options, 0))
        Fail("cannot draw with OpenGL ES 3");
    parts->compositor = std::make_unique<Compositor>();
    Device::SetGraphics(device);
    if (options.offScreen) return;

    SDL_GL_SetSwapInterval(options.vsync);
    SDL_SetWindowMinimumSize(parts->window.get(), 320, 240);
    SDL_ShowWindow(parts->window.get());
    if (options.fullscreen) SDL_SetWindowFullscreen(parts->window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
}

Window::~Window() = default;

Vec2 Window::DrawableSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(parts->window.get(), &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

Rect Window::PictureArea() const {
    // The tighter side sets the scale and the rest is split into two bars: a drawable of 1600 by
    // 1000 and a screen of 800 by 450 allow 2 and 2.22, so the picture is 1600 by 900 at (0, 50).
    const Vec2 drawable = DrawableSize(), fit = drawable / Screen::Size();
    const Vec2 size = glm::max(glm::round(Screen::Size() * std::min(fit.x, fit.y)), Vec2(1));
    const Vec2 corner = glm::floor((drawable - size) / 2.0f);
    return {corner.x, corner.y, size.x, size.y};
}

Vec2 Window::ToScreen(Vec2 windowPoint) const {
    // Window points are in SDL's window units, which can be coarser than pixels on a dense
    // display, so they become a fraction first.
    int width = 0, height = 0;
    SDL_GetWindowSize(parts->window.get(), &width, &height);
    return FractionToScreen(windowPoint / Vec2(std::max(width, 1), std::max(height, 1)));
}

Vec2 Window::FractionToScreen(Vec2 fraction) const {
    const Rect picture = PictureArea();
    // The fraction runs down from the top, the screen up from the bottom. Points on the bars come
    // out below 0 or beyond the screen's size, unclamped.
    return (Vec2(fraction.x, 1 - fraction.y) * DrawableSize() - picture.Min()) / picture.Size() * Screen::Size();
}

void Window::Compose() {
    const Vec2 drawable = DrawableSize();
    const Rect picture = PictureArea();
    parts->compositor->DrawFrame({0, 0, ToInt(drawable.x), ToInt(drawable.y)},
                                 {ToInt(picture.x), ToInt(picture.y), ToInt(picture.width), ToInt(picture.height)});
}

void Window::DrawFrame() {
    Compose();
    SDL_GL_SwapWindow(parts->window.get());
    parts->compositor->EndFrame();
}

// Neither swaps nor calls EndFrame, so a capture does not put the frame on the display.
Bitmap Window::CaptureFrame() {
    Compose();
    return parts->compositor->ReadFrame();
}

}  // namespace talvoran
