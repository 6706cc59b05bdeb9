/*
 * Runs a scene's events for the current quality level, and sets the shadow mode when a component
 * is enabled; both read the level just once, so neither follows a later change by itself.
 */
#include "game/presentation/quality/QualityEvents.h"

#include "engine/scene/Type.h"

namespace talvoran {

void ChangeSettingsOnQuality::Describe(Type<ChangeSettingsOnQuality>& type) {
    using Self = ChangeSettingsOnQuality;
    type.Field<&Self::onDefault>().Field<&Self::onLow>().Field<&Self::onMedium>().Field<&Self::onHigh>();
}
TALVORAN_COMPONENT(ChangeSettingsOnQuality);

void ChangeSettingsOnQuality::Created() {
    // The general event goes first, so that the one for the level can override what it set.
    onDefault();
    (*Graphics::ByQuality(&onLow, &onMedium, &onHigh))();
}

void QualitySettingsShadowsEnabler::Describe(Type<QualitySettingsShadowsEnabler>& type) {
    using Self = QualitySettingsShadowsEnabler;
    type.Field<&Self::MinimumLevel>().Field<&Self::ShadowQuality>();
}
TALVORAN_COMPONENT(QualitySettingsShadowsEnabler);

// Below MinimumLevel the shadow mode stays as it was.
void QualitySettingsShadowsEnabler::Enabled() {
    if (Graphics::settings->quality >= MinimumLevel) Graphics::settings->shadows = ShadowQuality;
}

}  // namespace talvoran
