/*
 * Takes the stored quality level, or works one out from memory and processor speed, and passes it
 * to the graphics settings, the preferences and the crash reports.
 */
#include "game/presentation/quality/QualitySettingsController.h"

#include "backends/CrashReporter.h"
#include "engine/system/Device.h"
#include "engine/system/Preferences.h"
#include "game/services/remote/RemoteConfigManager.h"

namespace talvoran::QualitySettingsController {

QualityLevel LevelFor(int megabytes, int megahertz) {
    // One shortfall is enough. With thresholds of 1500 and 2500, a machine with 4000 MB at 1250
    // MHz gets Medium, and one with 1400 MB gets Low at any speed.
    if (megabytes < RemoteConfigManager::GetQualityLowSystemMemory(1500) || megahertz < 1200) return Quality::Low;
    if (megabytes < RemoteConfigManager::GetQualityMediumSystemMemory(2500) || megahertz < 1300) return Quality::Medium;
    return Quality::High;
}

QualityLevel DefaultQualityLevel() { return LevelFor(Device::MemoryMegabytes(), Device::ProcessorMegahertz()); }

void InitializeQualitySettings() {
    const int stored = Preferences::GetInt("Quality", -1);
    // The -1 stands for nothing stored. The range check also keeps a stray number from becoming an
    // index into Names.
    SetQualityLevel(stored >= 0 && stored <= static_cast<int>(Quality::High) ? Quality(stored) : DefaultQualityLevel());
}

void SetQualityLevel(QualityLevel qualityLevel) {
    const int level = static_cast<int>(qualityLevel);
    if (qualityLevel != GetQualityLevel()) {
        Graphics::settings->quality = qualityLevel;
        Preferences::SetInt("Quality", level);
    }
    constexpr const char* Names[] = {"Low", "Medium", "High"};
    // Set even when the level is unchanged, so that reports carry it from the first call on.
    backends::CrashReporter::Get().SetCustomKey("Quality", Names[level]);
}

}  // namespace talvoran::QualitySettingsController
