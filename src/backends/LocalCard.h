#pragma once

#include <functional>
#include <string>

namespace talvoran::backends {

/// Covers the screen the way an outside service's own window would: the game's frames, sound and input stand still
/// while the real clock runs, and the game hears nothing of it.
struct LocalCard {
    std::string title;
    std::string text;
    double seconds = 0;  ///< it counts these down and then closes; with 0 it stays until the player closes it
    std::function<void(bool waitedOut)> onClosed;
    /// Its template. A title or text left empty keeps the template's own, read in the player's language; a template
    /// with "Promos" shows one of them, the next one each time.
    std::string view = "LocalCard";

    /// False when another card is showing.
    bool Show() const;
};

}  // namespace talvoran::backends
