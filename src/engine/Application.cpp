#include "engine/Application.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/input/WindowEvents.h"
#include "engine/system/Screen.h"
#include "engine/ui/text/Fonts.h"

namespace talvoran {

Application::Application(const Engine::Options& options, bool fullscreen, int maxFps)
    : engine(options),
      window({.width = options.width,
              .height = options.height,
              .fullscreen = fullscreen,
              .vsync = maxFps > 0,
              .whileOpening = fonts::ReadAhead}),
      maxFps(maxFps) {}

void Application::Run(const std::string& firstScene) {
    using Clock = std::chrono::steady_clock;
    using Span = std::chrono::duration<double>;

    FollowWindowSize();
    Time::SetCalendar(Span(std::chrono::system_clock::now().time_since_epoch()).count());
    engine.Begin(firstScene);

    const auto period = std::chrono::duration_cast<Clock::duration>(Span(maxFps > 0 ? 1.0 / maxFps : 0));
    bool shown = false;
    for (auto last = Clock::now(), due = last; TakeWindowEvents();) {
        const auto now = Clock::now();
        engine.RunFrame(Span(now - std::exchange(last, now)).count(), [this] { window.DrawFrame(); });
        if (!std::exchange(shown, true)) {
            Log::Info("The first frame is shown");
            // Looking for a sound device takes a tenth of a second on a machine without one, so the window shows its
            // first frame before. A loop asked for meanwhile is heard from where it has got to.
            Audio::OpenDevice();
        }
        due = std::max(due + period, Clock::now() - period);
        std::this_thread::sleep_until(due);
    }
}

bool Application::TakeWindowEvents() {
    const WindowNews news = PollWindowEvents(window);
    if (news.resized) FollowWindowSize();
    if (news.focused) Engine::NotifyFocus(*news.focused);
    if (news.minimized) Engine::NotifyPause(*news.minimized);
    if (news.lowMemory) Engine::NotifyLowMemory();
    return !news.quit && !Engine::IsQuitRequested();
}

void Application::FollowWindowSize() {
    Screen::SetNextSize(ToInt(window.DrawableSize().x), ToInt(window.DrawableSize().y));
}

}  // namespace talvoran
