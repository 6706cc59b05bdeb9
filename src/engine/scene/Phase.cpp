/*
 * Keeps functions sorted by phase and order, and runs those of one phase.
 */
#include "engine/scene/Phase.h"

#include <map>

#include "engine/scene/Guard.h"

namespace talvoran {
namespace {

std::multimap<int, void (*)()>& Hooks(Phase phase) {
    // Built on first use, since hooks in different files register in no fixed order.
    static std::map<Phase, std::multimap<int, void (*)()>> hooks;
    return hooks[phase];
}

}  // namespace

PhaseHook::PhaseHook(Phase phase, void (*run)(), int order) { Hooks(phase).emplace(order, run); }

void PhaseHook::Run(Phase phase) {
    for (const auto& [order, run] : Hooks(phase)) Guard(nullptr, "a phase hook", run);
}

}  // namespace talvoran
