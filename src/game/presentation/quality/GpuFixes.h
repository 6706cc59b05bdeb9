#pragma once

#include <string_view>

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

/// A graphics chip that scenes can adapt to, and what its device name contains, in lower case.
struct GpuEnumName {
    enum class GpuCodes { MALI_400 = 0, POWERVR_SGX540 = 1 };

    GpuCodes code;
    std::string_view name;
};

/// The materials that one graphics chip needs.
struct GpuSettings {
    using GpuCodes = GpuEnumName::GpuCodes;
    static constexpr GpuEnumName GPU_NAMES[] = {{GpuCodes::MALI_400, "mali-400"},
                                                {GpuCodes::POWERVR_SGX540, "sgx 540"}};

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
    /// Read from data that sets them, to no effect.
    bool keepOldWater = false;
    Ref<Object> waterFixPref;

    static void Describe(Type<PixelatedTextureFix>& type);

private:
    void Started() override;
};

}  // namespace talvoran
