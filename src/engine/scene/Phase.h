#pragma once

namespace talvoran {

/// The moments at which the engine calls code that belongs to no component.
enum class Phase {
    // Once in a run.
    Earliest,
    BeforeFirstScene,
    AfterFirstScene,
    Quit,          ///< before the components hear of it
    ContentCheck,  ///< instead of a run: log what is wrong as errors

    // In each frame, in this order.
    Input,
    Physics,    ///< in every step, after the components' `Step`
    Pointer,    ///< before the components' `Frame`
    Animation,  ///< after `Frame` and the routines, before `LateFrame`
    Layout,     ///< after `LateFrame`
    Gui,        ///< the immediate GUI calls `Engine::RunGuiPass`
    Effects,    ///< last before drawing: particles, trails, visibility, sound

    Suspended,  ///< after `Input` and in place of the rest while the game is suspended
};

/// Registers a function for a phase, as a constant at namespace scope. Lower orders run first.
///
///     const PhaseHook stepping(Phase::Physics, [] { space->Step(); });
class PhaseHook {
public:
    PhaseHook(Phase phase, void (*run)(), int order = 0);
    static void Run(Phase phase);
};

}  // namespace talvoran
