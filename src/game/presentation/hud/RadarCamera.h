#pragma once

#include "engine/scene/SceneSingle.h"

namespace talvoran {

class MinimapMarker;

/// The radar: it looks down on the markers from above the player, with the heading up, and moves them ten times a
/// second.
class RadarCamera : public Component, public SceneSingle<RadarCamera> {
public:
    Ref<Object> target;
    Ref<Camera> targetCam;
    float height = 0;  ///< metres
    List<Ref<MinimapMarker>> markers;

    void Starter();
    void Stop();
    void Add(Ref<MinimapMarker> mk) { markers.push_back(mk); }
    void Remove(Ref<MinimapMarker> mk) { markers.Remove(mk); }
    /// In pixels from the top left.
    void ResizeRadar(const Rect& texturePos);

    static void Describe(Type<RadarCamera>& type);

private:
    void Created() override { RegisterIfFirst(); }
    void Started() override { Starter(); }
    Routine LazyUpdate();
};

}  // namespace talvoran
