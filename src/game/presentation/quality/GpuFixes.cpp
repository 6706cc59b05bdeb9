/*
 * Swaps materials and switches scene objects or camera settings to suit particular graphics chips.
 * ChangeSettingsOnGPU looks for the running chip in its list when it starts, PixelatedTextureFix
 * acts on a flag from StateKeeper, and ChangeMaterial waits to be called. All three set materials
 * through Share.
 */
#include "game/presentation/quality/GpuFixes.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Type.h"
#include "engine/system/Device.h"
#include "engine/system/Utf8.h"
#include "game/app/StateKeeper.h"
#include "game/missions/events/ObjectSwitches.h"

namespace talvoran {

namespace {

void Share(const MaterialField& material, const List<Ref<Renderer>>& renderers) {
    // An empty material field means no change, so the renderers keep what they have.
    if (!material.asset) return;
    for (const Ref<Renderer>& renderer : renderers) renderer->SetSharedMaterial(material.asset);
}

}  // namespace

void ChangeMaterial::Describe(Type<ChangeMaterial>& type) {
    type.Field<&ChangeMaterial::rend>()
        .Field<&ChangeMaterial::mat>()
        .Operation("Apply", &ChangeMaterial::Apply)
        .Operation("ApplyShared", &ChangeMaterial::ApplyShared);
}
TALVORAN_COMPONENT(ChangeMaterial);

void ChangeMaterial::Apply() {
    ApplyShared();
    // This has to follow ApplyShared, so that it works on the new material and not on the one
    // being replaced.
    for (const Ref<Renderer>& renderer : rend) renderer->OwnMaterial();
}

void ChangeMaterial::ApplyShared() { Share(mat, rend); }

void RenderMaterialSettings::Describe(Type<RenderMaterialSettings>& type) {
    using Self = RenderMaterialSettings;
    type.Field<&Self::renderers>().Field<&Self::material>().Field<&Self::onApply>();
}

void RenderMaterialSettings::Apply() const {
    Share(material, renderers);
    // The event is raised even when no material is set, so an entry can consist of the event
    // alone.
    onApply();
}

void GpuSettings::Describe(Type<GpuSettings>& type) {
    type.Field<&GpuSettings::gpuCode>().Field<&GpuSettings::settings>();
}

bool GpuSettings::IsCurrentGPU() const {
    const auto chip = std::ranges::find(GPU_NAMES, gpuCode, &GpuEnumName::code);
    // A code that is not in the table matches no device. The device name is put in lower case
    // before the search, so the table's names must be in lower case too. Part of the name is
    // enough: "chip 5" would also be found in "Chip 530".
    return chip != std::end(GPU_NAMES) && Utf8::ToLower(Device::GraphicsName()).find(chip->name) != std::string::npos;
}

void GpuSettings::Apply() const {
    // Entries are applied in list order, so when two set a material on the same renderer, the
    // later one stays.
    for (const RenderMaterialSettings& each : settings) each.Apply();
}

void ChangeSettingsOnGPU::Describe(Type<ChangeSettingsOnGPU>& type) { type.Field<&ChangeSettingsOnGPU::gpuSettings>(); }
TALVORAN_COMPONENT(ChangeSettingsOnGPU);

void ChangeSettingsOnGPU::Started() {
    // The first match ends the search. Where one chip name is contained in another, the longer one
    // must stand earlier in the list.
    for (const GpuSettings& each : gpuSettings)
        if (each.IsCurrentGPU()) return each.Apply();
}

void PixelatedTextureFix::Describe(Type<PixelatedTextureFix>& type) {
    using Self = PixelatedTextureFix;
    type.Field<&Self::mat>()
        .Field<&Self::setupRenderers>()
        .Field<&Self::swapObjects>()
        .Field<&Self::turnOffOcclusion>()
        .Field<&Self::toDisable>()
        .Field<&Self::toEnable>()
        .Field<&Self::renderers>()
        .Field<&Self::onUsePixFix>()
        .Field<&Self::keepOldWater>()
        .Field<&Self::waterFixPref>();
}
TALVORAN_COMPONENT(PixelatedTextureFix);

void PixelatedTextureFix::Started() {
    if (!StateKeeper::UsePixelatedTextureFix()) return;
    if (setupRenderers) Share(mat, renderers);
    if (swapObjects) {
        // Switching off comes first, so an object in both lists ends up active.
        SetAllActive(toDisable, false);
        SetAllActive(toEnable, true);
    }
    // This reaches the cameras found at this moment; one created later keeps its own setting.
    if (turnOffOcclusion)
        for (const Ref<Camera>& camera : FindComponents<Camera>()) camera->occlusionCulling = false;
    // Listeners run last, when the chosen steps are done, and also when none of them was chosen.
    onUsePixFix();
}

}  // namespace talvoran
