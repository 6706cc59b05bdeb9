#pragma once

#include "engine/render/Graphics.h"
#include "engine/scene/Component.h"

namespace talvoran {

/// Lets a scene adapt itself to the quality level as it loads.
class ChangeSettingsOnQuality : public Component {
public:
    Event<> onDefault;  ///< first, at every level
    Event<> onLow, onMedium, onHigh;

    static void Describe(Type<ChangeSettingsOnQuality>& type);

private:
    void Created() override;
};

/// Turns shadows on while it is enabled, from a quality level up.
class QualitySettingsShadowsEnabler : public Component {
public:
    Quality MinimumLevel = Quality::High;
    ShadowMode ShadowQuality = ShadowMode::Hard;

    static void Describe(Type<QualitySettingsShadowsEnabler>& type);

private:
    void Enabled() override;
    void Disabled() override { Graphics::settings->shadows = ShadowMode::Disabled; }
};

}  // namespace talvoran
