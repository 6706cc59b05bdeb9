#pragma once

#include "engine/scene/SceneSingle.h"

namespace talvoran {

/// The large map: the camera on its object looks down from above the player, with north up.
class MinimapCamera : public Component, public SceneSingle<MinimapCamera> {
public:
    Ref<Camera> Cam() const;
    bool IsShowingCamera() const { return showing; }
    void Show(bool show);
    void ToggleCamera() { Show(!showing); }
    void OnPause();
    void OnUnpause();

    static void Describe(Type<MinimapCamera>& type);

private:
    void Created() override;
    void Started() override;
    void Step() override;
    void MoveAbovePlayer();

    Ref<Object> player;
    bool showing = false;
};

}  // namespace talvoran
