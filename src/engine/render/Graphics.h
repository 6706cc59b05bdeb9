#pragma once

#include "engine/math/Math.h"
#include "engine/system/PerRun.h"

namespace talvoran {

/// Sets how fine the terrain is, how far props and ripples reach, and how many clouds there are.
enum class Quality { Low, Medium, High };
/// All shadows are hard-edged, so `All` draws the same as `Hard`.
enum class ShadowMode { Disabled, Hard, All };

/// The drawing settings, which outlast scenes.
struct Graphics {
    static PerRun<Graphics> settings;

    Quality quality = Quality::High;
    ShadowMode shadows = ShadowMode::Disabled;

    template <class T>
    static T ByQuality(T low, T medium, T high) {
        return settings->quality == Quality::Low ? low : settings->quality == Quality::Medium ? medium : high;
    }
};
inline PerRun<Graphics> Graphics::settings;

/// The light and air of the scene. Each scene begins with these defaults; its `Atmosphere` sets its own.
struct Environment {
    static PerRun<Environment> current;

    Color ambient{0.5f, 0.54f, 0.62f};
    bool fog = false;
    Color fogColor{0.76f, 0.86f, 0.94f};  ///< also the sky's colour at the horizon
    float fogStart = 500;                 ///< metres
    float fogEnd = 20000;                 ///< metres; nothing shows beyond
};
inline PerRun<Environment> Environment::current;

}  // namespace talvoran
