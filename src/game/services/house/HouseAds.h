#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace talvoran {

class AdStore;
class InAdWindow;
class PageMarker;
class ScrollSnap;
class UIScaler;

/// The interstitials of the local ad network: the game's own modes and campaigns, which the player may skip at once.
/// Over a menu they are a popup of pages; where a flight scene keeps a house-ad popup of its own, they are the window
/// of the immediate GUI, which lies above it. Nothing leaves the machine.
class HouseAds : public Component {
public:
    // The popup.
    Ref<AdStore> store;
    Ref<ScrollSnap> pages;
    Ref<PageMarker> pins;
    Ref<UIScaler> opening;
    // The window.
    Ref<InAdWindow> window;
    Ref<Object> cover;  ///< keeps the pointer from the scene while the window is open

    /// Opens at the promotion after the one shown last; `closed` runs once, when the player has left it.
    void Open(std::function<void()> closed);
    /// Puts the scene's house ad on the screen, or a new one.
    static bool Serve(std::function<void()> closed);

    static void Describe(Type<HouseAds>& type);

private:
    void Started() override { StartRoutine(Prepare()); }
    Routine Prepare();
    void Destroying() override { Close(); }
    void Begin();
    void Close();

    std::function<void()> onClosed;
    bool started = false, pending = false;
    static inline PerRun<int> promotion;  ///< the next page, across scenes
};

}  // namespace talvoran
