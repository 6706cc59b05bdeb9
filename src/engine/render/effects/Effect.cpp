#include "engine/render/effects/Effect.h"

#include "engine/render/DrawList.h"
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

Color Effect::InLight(const View& view, const Material& look, Color color, float glow) {
    if (look.shading != Shading::Lit) return color;
    // By day these weights give about white; a low red sun and a dark sky give less.
    const Vec3 light = view.sunColor * 0.6f + view.fogColor * 0.45f + view.ambient * 0.2f;
    const Vec3 lit = Vec3(color.r, color.g, color.b) * glm::mix(light, Vec3(1), Clamp01(glow));
    return {lit.x, lit.y, lit.z, color.a};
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
