#pragma once

#include "engine/render/Renderer.h"

namespace talvoran {

/// Swaps the material of some renderers when an event asks for it.
class ChangeMaterial : public Component {
public:
    List<Ref<Renderer>> rend;
    MaterialField mat;

    /// Each renderer gets a copy of its own.
    void Apply();
    void ApplyShared();

    static void Describe(Type<ChangeMaterial>& type);
};

struct RenderMaterialSettings {
    List<Ref<Renderer>> renderers;
    MaterialField material;
    Event<> onApply;

    void Apply() const;

    static void Describe(Type<RenderMaterialSettings>& type);
};

/// The materials that one graphics chip needs.
struct GpuSettings {
    enum class GpuCodes { MALI_400, POWERVR_SGX540 };

    GpuCodes gpuCode = GpuCodes::MALI_400;
    List<RenderMaterialSettings> settings;

    bool IsCurrentGPU() const;
    void Apply() const;

    static void Describe(Type<GpuSettings>& type);
};

/// Applies the first settings that name this machine's chip.
class ChangeSettingsOnGPU : public Component {
public:
    List<GpuSettings> gpuSettings;

    static void Describe(Type<ChangeSettingsOnGPU>& type);

private:
    void Started() override;
};

/// Changes a scene for the chips whose textures look blocky far from the origin.
class PixelatedTextureFix : public Component {
public:
    MaterialField mat;
    bool setupRenderers = false;
    bool swapObjects = false;
    bool turnOffOcclusion = false;
    List<Ref<Object>> toDisable, toEnable;
    List<Ref<Renderer>> renderers;
    Event<> onUsePixFix;

    static void Describe(Type<PixelatedTextureFix>& type);

private:
    void Started() override;
};

}  // namespace talvoran
