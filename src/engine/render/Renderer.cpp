/*
 * Keeps the list of enabled renderers and tells an object's components when it comes into or
 * leaves the view of the cameras. ReportVisibility runs as a phase hook, compares what the cameras
 * see with what was last reported, and passes on the changes alone. The material is shared until
 * OwnMaterial is asked for a copy.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Phase.h"
#include "engine/scene/Type.h"

namespace talvoran {
namespace {

PerRun<std::vector<Renderer*>> renderers;

/// The views of all enabled cameras.
class Lookouts {
public:
    // Takes the cameras as they stand now, so one instance serves a whole pass, while IsVisible
    // builds a new one at each call.
    Lookouts() {
        for (const Ref<Camera>& camera : Camera::All())
            views.emplace_back(camera->layers, camera->ViewFrom(camera->Owner().DrawnPose()).frustum);
    }

    bool See(const Renderer& renderer) const {
        const Bounds bounds = renderer.WorldBounds();
        return std::ranges::any_of(views, [&](const auto& view) {
            return view.first.Has(renderer.Owner().layer) && view.second.Touches(bounds);
        });
    }

private:
    std::vector<std::pair<LayerMask, Frustum>> views;
};

}  // namespace

void ReportVisibility() {
    const Lookouts lookouts;
    // Gathered first, because a component that is told may enable or disable renderers and so
    // change the list.
    std::vector<Ref<Renderer>> changed;
    // A renderer alone on its object has nobody to tell.
    for (Renderer* renderer : *renderers)
        if (renderer->Owner().Components().size() > 1 && lookouts.See(*renderer) != renderer->reportedVisible)
            changed.push_back(renderer);
    for (const Ref<Renderer>& renderer : changed)
        if (renderer && renderer->IsRunning()) renderer->Report(!renderer->reportedVisible);
}
const PhaseHook reportingVisibility(Phase::Effects, ReportVisibility, 10);

void Renderer::Report(bool visible) {
    if (std::exchange(reportedVisible, visible) == visible) return;
    Notify(Owner(), visible ? "BecameVisible" : "BecameInvisible",
           visible ? &Component::BecameVisible : &Component::BecameInvisible);
}

const Asset<Material>& Renderer::SharedMaterial() {
    if (!material.asset) material.asset = std::make_shared<Material>();
    return material.asset;
}

// Clearing the flag makes the next OwnMaterial copy again instead of changing the shared one.
void Renderer::SetSharedMaterial(Asset<Material> shared) {
    material.asset = std::move(shared);
    ownsMaterial = false;
}

Material& Renderer::OwnMaterial() {
    if (!std::exchange(ownsMaterial, true)) material.asset = std::make_shared<Material>(*SharedMaterial());
    return *material.asset;
}

bool Renderer::IsVisible() const { return IsRunning() && Lookouts().See(*this); }

std::span<Renderer* const> Renderer::All() { return *renderers; }

void Renderer::Enabled() {
    // Remembered so that Disabled can remove this entry without a search.
    place = renderers->size();
    renderers->push_back(this);
    if (!material.asset) return;
    if (material.asset->main.texture) material.asset->main.texture->Prefetch();
    for (const auto& [name, slot] : material.asset->slots)
        if (slot.texture) slot.texture->Prefetch();
}

void Renderer::Disabled() {
    (*renderers)[place] = renderers->back();
    // The last renderer fills the gap and must learn its new place: with five listed, removing
    // number 1 moves number 4 there. The list therefore keeps no order.
    renderers->back()->place = place;
    renderers->pop_back();
    // Tells the components that it is out of view, if they last heard that it was visible.
    Report(false);
}

void Renderer::Describe(Type<Renderer>& type) {
    type.Order(-100).Field<&Renderer::material>().Field<&Renderer::color>().Field<&Renderer::order>();
}

}  // namespace talvoran
