#pragma once

#include <deque>

#include "engine/render/effects/Effect.h"

namespace talvoran {

/// A ribbon along its object's recent path, turned to the camera. The material's picture lies across it; without
/// one its edges are soft. Close to the camera and seen end on it fades. It starts afresh when the object is
/// activated or jumps.
class Trail : public Effect {
public:
    float time = 1;                                                   ///< seconds that a point lasts
    float startWidth = 1;                                             ///< metres, at the object
    float endWidth = 1;                                               ///< metres
    float spacing = 8;                                                ///< metres between points, at least
    std::vector<Color> colorOverLife{Color(), Color().WithAlpha(0)};  ///< evenly spaced
    bool emitting = true;

    void Clear() { points.clear(); }
    /// How much of a stretch of this width shows at a distance from the camera: none at twice its width, all of
    /// it from eight times on.
    static float NearFade(float width, float distance) { return InverseLerp(2 * width, 8 * width, distance); }

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;
    static void Describe(Type<Trail>& type);

private:
    struct Point {
        Vec3 position;
        double time;
    };

    void Disabled() override;
    void Advance(float seconds) override;

    std::deque<Point> points;  ///< the oldest first; the last follows the object
    double clock = 0;
};

}  // namespace talvoran
