#include "engine/render/effects/Effect.h"

#include "engine/scene/Phase.h"

namespace talvoran {
namespace {

PerRun<std::vector<Effect*>> effects;
const PhaseHook advancing(Phase::Effects, Effect::AdvanceAll);

}  // namespace

void Effect::AdvanceAll() {
    const float seconds = Time::Delta();
    for (Effect* effect : *effects) effect->Advance(seconds);
}

void Effect::Enabled() {
    Renderer::Enabled();
    effects->push_back(this);
}

void Effect::Disabled() {
    std::erase(*effects, this);
    Renderer::Disabled();
}

}  // namespace talvoran
