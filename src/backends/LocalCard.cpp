/*
 * Shows one modal card at a time over the suspended game. Show fills the shared state and suspends
 * the engine, Tick then watches the clock and the input, and Close undoes both and tells the
 * card's owner.
 */
#include "backends/LocalCard.h"

#include <optional>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Phase.h"
#include "engine/ui/canvas/Text.h"

namespace talvoran::backends {

namespace {

struct Shown {
    // A copy, since callers build the card as a temporary that is gone once Show returns.
    LocalCard card;
    Ref<Object> view;
    double endsAt;
    bool closePressed = false;

    Object& Part(std::string_view name) const { return *view->FindDescendant(name); }
};
PerRun<std::optional<Shown>> shown;
PerRun<int> promosShown;

void Close(bool waitedOut) {
    // The state is emptied and the engine resumed before onClosed runs, so that callback may show
    // another card.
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
        // Rounded up, so 4.2 seconds left reads 5 and the last number seen is 1, not 0.
        now.Part("Countdown").Get<Text>()->text = std::to_string(CeilToInt(left));
    }
    const bool overClose = now.Part("CloseCard").Get<UiRect>()->Contains(Input::PointerPosition());
    // A click counts only if it was pressed and released over the button; letting go of a press
    // begun before the card appeared does not close it.
    if (Input::PointerPressed()) now.closePressed = overClose;
    if (Input::BackReleased() || (Input::PointerReleased() && now.closePressed && overClose)) Close(false);
}
const PhaseHook ticking(Phase::Suspended, Tick);

}  // namespace

bool LocalCard::Show() const {
    if (*shown) return false;
    const Shown& now = shown->emplace(Shown{*this, Instantiate(LoadResource(view)), Time::Real() + seconds});
    now.view->MakePersistent();
    // The game stands still under a card, so its texts are read now rather than when they would start.
    now.view->SendDownward("Localize");
    // Set after Localize, so that the card's own words replace the template's.
    if (!title.empty()) now.Part("Title").Get<Text>()->text = title;
    if (!text.empty()) now.Part("Body").Get<Text>()->text = text;
    if (const Ref<Object> promos = now.view->FindDescendant("Promos"); promos && promos->ChildCount() > 0) {
        const int next = (*promosShown)++ % promos->ChildCount();
        for (int i = 0; i < promos->ChildCount(); ++i) promos->Child(i).SetActive(i == next);
    }
    Input::LockCursor(false);
    Engine::SetSuspended(true);
    return true;
}

}  // namespace talvoran::backends
