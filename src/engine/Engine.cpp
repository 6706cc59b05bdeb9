#include "engine/Engine.h"

#include <malloc.h>

#include "engine/math/Random.h"
#include "engine/scene/Phase.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/system/Paths.h"
#include "engine/system/Screen.h"

namespace talvoran {
namespace {

struct State {
    bool developer = false;
    bool quitRequested = false;
    bool suspended = false;
    std::vector<std::pair<int, Callback>> nextFrameCalls;  ///< each with the frame in which it was asked for
};
PerRun<State> state;

void RunNextFrameCalls() {
    for (auto& [frame, call] : std::exchange(state->nextFrameCalls, {})) {
        if (frame == Time::FrameCount())
            state->nextFrameCalls.emplace_back(frame, std::move(call));
        else
            Guard(nullptr, "a call for the next frame", call);
    }
}

void RunSteps(World& world) {
    while (Time::BeginStep()) {
        world.RunStep();
        PhaseHook::Run(Phase::Physics);
        world.scheduler.Resume(Scheduler::Moment::Step);
        Time::EndStep();
    }
}

}  // namespace

Engine::Engine(const Options& options) {
    // The allocator hands a freed block of 128 KiB or more back to the system, but after the first such block it
    // raises that size to the block's, up to 32 MiB, and keeps what is freed below it in the heap. Held at 128 KiB,
    // a fight at High peaks some 4 MiB lower, at no cost in time that the bench can tell.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    try {
        Paths::SetDataFolder(options.dataFolder);
    } catch (...) {
        PerRunBase::EndAll();
        throw;
    }
    Random::Stream() = RandomStream(options.seed);
    Screen::SetNextSize(options.width, options.height);
    Screen::TakeNextSize();
    state->developer = options.developer;
}

Engine::~Engine() {
    World& world = World::Get();
    if (begun) {
        PhaseHook::Run(Phase::Quit);
        world.NotifyAll("Quitting", &Component::Quitting);
    }
    world.DestroyScene(true);
    for (const Ref<Object>& each : world.templateRoot.Children()) each->DestroyNow();
    world.FreeDestroyed();
    state->nextFrameCalls.clear();
    PerRunBase::EndAll();
    Log::Open({});
}

void Engine::Begin(const std::string& firstScene) {
    begun = true;
    // Only now can the start go on, so a start that fails, say for want of a display, leaves the last run's log.
    Log::Open(Paths::InDataFolder("log.txt"));
    PhaseHook::Run(Phase::Earliest);
    PhaseHook::Run(Phase::BeforeFirstScene);
    Scenes::Load(firstScene);
    Scenes::FinishLoads();
    PhaseHook::Run(Phase::AfterFirstScene);
}

void Engine::RunFrame(double seconds, const Callback& draw) {
    if (state->suspended) {
        Time::PassRealTime(seconds);
        PhaseHook::Run(Phase::Input);
        PhaseHook::Run(Phase::Suspended);
        if (draw) draw();
        return;
    }

    World& world = World::Get();
    Time::BeginFrame(seconds);
    PhaseHook::Run(Phase::Input);
    world.RunStarts();
    RunSteps(world);

    PhaseHook::Run(Phase::Pointer);
    world.RunFrame();
    world.scheduler.RunDueCalls();
    world.scheduler.Resume(Scheduler::Moment::Frame);
    RunNextFrameCalls();
    PhaseHook::Run(Phase::Animation);
    world.RunLateFrame();

    PhaseHook::Run(Phase::Layout);
    PhaseHook::Run(Phase::Gui);
    PhaseHook::Run(Phase::Effects);
    if (draw) draw();

    world.scheduler.Resume(Scheduler::Moment::EndOfFrame);
    world.DestroyDue();
    Scenes::FinishLoads();
    world.DestroyDue();
    world.FreeDestroyed();
}

void Engine::NotifyFocus(bool hasFocus) {
    if (!IsSuspended()) World::Get().NotifyAll("FocusChanged", [=](Component& each) { each.FocusChanged(hasFocus); });
}

void Engine::NotifyPause(bool paused) {
    if (!IsSuspended()) World::Get().NotifyAll("PauseChanged", [=](Component& each) { each.PauseChanged(paused); });
}

void Engine::NotifyLowMemory() { World::Get().NotifyAll("LowMemory", &Component::LowMemory); }

bool Engine::IsDeveloper() { return state->developer; }
void Engine::RequestQuit() { state->quitRequested = true; }
bool Engine::IsQuitRequested() { return state->quitRequested; }
void Engine::SetSuspended(bool suspended) { state->suspended = suspended; }
bool Engine::IsSuspended() { return state->suspended; }
void Engine::CallNextFrame(Callback call) { state->nextFrameCalls.emplace_back(Time::FrameCount(), std::move(call)); }
void Engine::RunGuiPass() { World::Get().RunGui(); }

}  // namespace talvoran
