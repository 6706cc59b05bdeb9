#include "backends/LocalCard.h"

#include <optional>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Phase.h"
#include "engine/ui/canvas/Text.h"

namespace talvoran::backends {

namespace {

struct Shown {
    LocalCard card;
    Ref<Object> view;
    double endsAt;
    bool closePressed = false;

    Object& Part(std::string_view name) const { return *view->FindDescendant(name); }
};
PerRun<std::optional<Shown>> shown;

void Close(bool waitedOut) {
    const Shown last = *std::exchange(*shown, std::nullopt);
    last.view->DestroyNow();
    Engine::SetSuspended(false);
    if (last.card.onClosed) last.card.onClosed(waitedOut);
}

void Tick() {
    if (!*shown) return;
    Shown& now = **shown;
    if (now.card.seconds > 0) {
        const double left = now.endsAt - Time::Real();
        if (left <= 0) return Close(true);
        now.Part("Countdown").Get<Text>()->text = std::to_string(CeilToInt(left));
    }
    const bool overClose = now.Part("CloseCard").Get<UiRect>()->Contains(Input::PointerPosition());
    if (Input::PointerPressed()) now.closePressed = overClose;
    if (Input::BackReleased() || (Input::PointerReleased() && now.closePressed && overClose)) Close(false);
}
const PhaseHook ticking(Phase::Suspended, Tick);

}  // namespace

bool LocalCard::Show() const {
    if (*shown) return false;
    const Shown& now = shown->emplace(Shown{*this, Instantiate(LoadResource("LocalCard")), Time::Real() + seconds});
    now.view->MakePersistent();
    now.Part("Title").Get<Text>()->text = title;
    now.Part("Body").Get<Text>()->text = text;
    Input::LockCursor(false);
    Engine::SetSuspended(true);
    return true;
}

}  // namespace talvoran::backends
