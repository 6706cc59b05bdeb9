#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/SceneSingle.h"

namespace talvoran {

/// A scene's viewpoints, of which one at a time is active and carries the main camera.
class SwitchCamera : public Component, public SceneSingle<SwitchCamera> {
public:
    int cam = 0;  ///< the active one
    List<Ref<Object>> cameraList;

    /// To the next viewpoint.
    void SwitchCam() { SwitchTo(cameraList.HasIndex(cam + 1) ? cam + 1 : 0); }
    /// Sets how many metres all of them see.
    void VisibilityChange(float dist);

    static void Describe(Type<SwitchCamera>& type);

private:
    static constexpr int FlyByView = 3;

    void Created() override { RegisterReplacingOlder(); }
    void Started() override;
    void Frame() override;
    void SwitchTo(int index);
    void Mount();
    void FlyBy(Object& view);

    Ref<Object> mainCamera;
    std::optional<Vec3> pos;  ///< where the fly-by view stands
};

}  // namespace talvoran
