#pragma once

#include <algorithm>

#include "engine/render/Renderer.h"

namespace talvoran {

struct View;

/// A renderer that ages with game time, after everything has moved and just before the frame is drawn.
class Effect : public Renderer {
public:
    static void AdvanceAll();

protected:
    void Enabled() override;
    void Disabled() override;
    virtual void Advance(float seconds) = 0;

    /// A colour as smoke shows it in this view: lit by the sun on it and by the sky round it, for which the haze's
    /// colour stands, so that it darkens at dusk and at night as the world does. The share that glows keeps its own
    /// colour, and so do effects whose material is not lit.
    static Color InLight(const View& view, const Material& look, Color color, float glow);

    /// Whether a move within one frame is too long to have been flown.
    static bool IsJump(float metres, float seconds) { return !(metres <= 60 + 3000 * seconds); }

    /// The value at a fraction of the way along evenly spaced ones.
    template <class T>
    static T Along(const std::vector<T>& values, float fraction, T fallback) {
        if (values.empty()) return fallback;
        const float place = Clamp01(fraction) * (values.size() - 1);
        const auto index = static_cast<size_t>(place);
        return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - index);
    }
};

}  // namespace talvoran
