#pragma once

#include <optional>

namespace talvoran {

class Window;

/// What has happened to the window itself since the last poll.
struct WindowNews {
    bool quit = false;  ///< the window was closed, or the process was asked to end
    bool resized = false;
    bool lowMemory = false;
    std::optional<bool> focused;
    std::optional<bool> minimized;
};

/// Queues the events of keyboard, mouse, touch screen, pads and tilt sensor for `Input`, and applies the cursor lock.
/// Call it before each frame.
WindowNews PollWindowEvents(const Window& window);

}  // namespace talvoran
