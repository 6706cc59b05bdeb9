/*
 * Handles what surrounds the player in the air: a sky sphere that follows an object, clouds that
 * change the viewing distance, and fog switched for a single camera. The three components share no
 * state. Clouds act through SwitchCamera, the fog through the current Environment.
 */
#include "game/presentation/environment/Air.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Type.h"
#include "game/presentation/menucamera/SwitchCamera.h"

namespace talvoran {

namespace {

void ChangeVisibility(const Collider& visitor, const char* name, float metres) {
    // Other colliders pass through clouds without touching the cameras.
    if (visitor.Owner().tag != "Player") return;
    Log::Info(name);
    if (const Ref<SwitchCamera> cameras = SwitchCamera::Instance()) cameras->VisibilityChange(metres);
}

}  // namespace

void SkysphereFollow::Describe(Type<SkysphereFollow>& type) {
    type.Field<&SkysphereFollow::target>().Field<&SkysphereFollow::offset>();
}
TALVORAN_COMPONENT(SkysphereFollow);

void SkysphereFollow::Frame() {
    Ref<Object> around = target;
    // The main camera is looked up every frame and not stored in target, so the sphere moves over
    // when another camera becomes the main one.
    if (!around)
        if (const Ref<Camera> view = Camera::Main()) around = &view->Owner();
    if (around) Owner().SetPosition(around->Position() + offset);
}

TALVORAN_COMPONENT(CloudsVisibilityController);

void CloudsVisibilityController::TriggerEntered(Collider& other) { ChangeVisibility(other, "Clouds", 100); }

void CloudsVisibilityController::TriggerExited(Collider& other) { ChangeVisibility(other, "Normal", 150000); }

void FogLayer::Describe(Type<FogLayer>& type) { type.Field<&FogLayer::useFog>(); }
TALVORAN_COMPONENT(FogLayer);

// The scene's own setting is kept while this camera draws and put back afterwards, so cameras
// drawn later see the fog unchanged.
void FogLayer::BeforeCameraDraws(Camera&) { revertFogState = std::exchange(Environment::current->fog, useFog); }

void FogLayer::AfterCameraDraws(Camera&) { Environment::current->fog = revertFogState; }

}  // namespace talvoran
