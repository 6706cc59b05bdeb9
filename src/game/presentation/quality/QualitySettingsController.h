#pragma once

#include "engine/render/Graphics.h"

/// Chooses, applies and remembers the drawing quality.
namespace talvoran::QualitySettingsController {

using QualityLevel = Quality;

inline QualityLevel GetQualityLevel() { return Graphics::settings->quality; }
/// What suits a machine; the thresholds for memory are remote values.
QualityLevel LevelFor(int megabytes, int megahertz);
QualityLevel DefaultQualityLevel();
/// The stored level, or else the machine's.
void InitializeQualitySettings();
/// Stores the level only when it changes.
void SetQualityLevel(QualityLevel qualityLevel);

}  // namespace talvoran::QualitySettingsController
