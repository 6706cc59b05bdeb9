#include "game/services/ads/Interruptions.h"

#include <optional>

#include "engine/input/Input.h"
#include "engine/scene/Phase.h"
#include "engine/scene/Scenes.h"
#include "game/services/ads/AdsManager.h"

namespace talvoran::AD {

namespace {

struct State {
    bool showing = false;
    std::optional<double> endedAt;  ///< real seconds
    bool sceneChanged = false, played = false;
};
PerRun<State> state;

bool PlayerPressed() {
    if (Input::PointerPressed() || Input::BackPressed()) return true;
    for (const Touch& touch : Input::Touches())
        if (touch.phase == TouchPhase::Began) return true;
    return false;
}

// Before the interface hears of this frame's input, so that the touch which closes an interruption is not yet play.
void WatchForPlay() {
    State& now = *state;
    if (!now.showing && now.sceneChanged && PlayerPressed()) now.played = true;
}
const PhaseHook watching(Phase::Input, WatchForPlay, 100);

// The prompt and the results' promotion go with their scene; an interstitial says itself when it has gone.
void SceneChanged() {
    State& now = *state;
    if (now.showing && !Corvane::Ads::AdsManager::Instance()->IsInterstitialAdBeingDisplayed())
        Interruptions::End();
    else
        now.sceneChanged = true;
}
void SubscribeToScenes() {
    Scenes::OnActiveChanged().Subscribe([](std::string, std::string) { SceneChanged(); });
}
const PhaseHook subscribing(Phase::BeforeFirstScene, SubscribeToScenes);

}  // namespace

bool Interruptions::MayBegin() {
    const State& now = *state;
    if (now.showing) return false;
    if (!now.endedAt) return true;
    return now.played && Time::Real() - *now.endedAt >= Corvane::Ads::AdsManager::Instance()->InterstitialCooldown();
}

void Interruptions::Begin() { state->showing = true; }

void Interruptions::End() {
    State& now = *state;
    if (!std::exchange(now.showing, false)) return;
    now.endedAt = Time::Real();
    now.sceneChanged = now.played = false;
}

}  // namespace talvoran::AD
