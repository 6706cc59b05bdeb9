#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace talvoran::AD {

/// One place where an ad may show.
struct AdInfo {
    enum class AdType { INTERSTITIAL, BANNER, REWARDED_VIDEO, NATIVE_UNIFIED };
    enum class AdAction { SHOW, HIDE, CACHE };
    enum class AdPosition { Top, Bottom };

    AdType adType = AdType::INTERSTITIAL;
    AdAction adAction = AdAction::SHOW;
    AdPosition position = AdPosition::Top;
    bool executeAtEnd = false;  ///< an `AdBehaviour` acts on it when destroyed, not when it starts
    bool manual = false;        ///< an `AdBehaviour` leaves it to the screen that owns it
    std::string adName;
    bool waitForIntersClosed = false;

    const std::string& Placement() const { return adName; }
    bool HasPlacement() const;

    static void Describe(Type<AdInfo>& type);
};

}  // namespace talvoran::AD
