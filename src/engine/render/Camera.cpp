/*
 * Keeps a list of the enabled cameras, converts points between world, viewport and screen, and
 * builds the View that a frame is drawn from. Cameras join and leave the list as they are enabled
 * and disabled, and Main and All read it. Projection, its inverse, the rays and the view's matrix
 * all take their extent from HalfSpan, so a change there moves them together.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/scene/Type.h"
#include "engine/system/Screen.h"

namespace talvoran {
namespace {

PerRun<std::vector<Camera*>> cameras;

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

}  // namespace

Ref<Camera> Camera::Main() {
    for (Camera* camera : *cameras)
        if (camera->Owner().tag == "MainCamera") return camera;
    return {};
}

// The sort is stable: cameras of equal depth stay in the order they were enabled, so the later one
// draws on top.
List<Ref<Camera>> Camera::All() {
    List<Ref<Camera>> sorted;
    for (Camera* camera : *cameras) sorted.push_back(camera);
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a->depth < b->depth; });
    return sorted;
}

// The list holds bare pointers, so a camera must leave it before it is destroyed. One that is
// enabled again goes to the back.
void Camera::Enabled() { cameras->push_back(this); }
void Camera::Disabled() { std::erase(*cameras, this); }

Rect Camera::PixelRect() const {
    const Vec2 screen = Screen::Size();
    return {viewport.x * screen.x, viewport.y * screen.y, viewport.width * screen.x, viewport.height * screen.y};
}

void Camera::SetPixelRect(Rect pixels) {
    const Vec2 screen = Screen::Size();
    viewport = {pixels.x / screen.x, pixels.y / screen.y, pixels.width / screen.x, pixels.height / screen.y};
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.width > 0 && pixels.height > 0 ? pixels.width / pixels.height : 1;
}

// At 60 degrees and distance 10 the half height is 10 * tan(30°), about 5.77. An orthographic view
// ignores the distance.
Vec2 Camera::HalfSpan(float distance) const {
    const float slope = std::tan(Clamp(fieldOfView, 0.01f, 179.0f) * DegToRad / 2);
    return Vec2(Aspect(), 1) * (orthographic ? orthographicSize : distance * slope);
}

// Behind a perspective camera the half span is negative, which mirrors x and y, so callers must
// check z before they use them. In the eye's own plane the span is zero, and the guard avoids
// dividing by it.
Vec3 Camera::Project(const Pose& pose, Vec3 point) const {
    const Vec3 local = Inverse(pose.rotation) * (point - pose.position);
    const Vec2 half = HalfSpan(local.z);
    if (std::abs(half.y) < 1e-9f) return {0, 0, local.z};
    return {Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    return Owner().Position() + Owner().Rotation() * Vec3((Vec2(point) * 2.0f - 1.0f) * HalfSpan(point.z), point.z);
}

Vec3 Camera::ViewportToScreen(Vec3 point) const {
    const Rect pixels = PixelRect();
    return {pixels.Min() + Vec2(point) * pixels.Size(), point.z};
}

Vec3 Camera::ScreenToViewport(Vec3 point) const {
    const Rect pixels = PixelRect();
    return {(Vec2(point) - pixels.Min()) / glm::max(pixels.Size(), Vec2(1)), point.z};
}

// Orthographic rays run parallel and differ only in origin; perspective rays spread through a
// plane one metre ahead.
Ray Camera::ScreenRay(Vec2 point) const {
    const Vec2 across = Vec2(ScreenToViewport({point, 0})) * 2.0f - 1.0f;
    const Vec3 direction = orthographic ? Axis::Forward : Normalized(Vec3(across * HalfSpan(1), 1));
    return {ScreenToWorld({point, nearClip}), Owner().Rotation() * direction};
}

bool Camera::Sees(const Bounds& bounds) const { return ViewFrom(Owner().WorldPose()).frustum.Touches(bounds); }

// The lower bound also keeps the compositor's division by this scale finite.
float Camera::DrawnScale() const {
    const float scale =
        Graphics::settings->quality == Quality::Low ? std::min(renderScale, renderScaleAtLow) : renderScale;
    return Clamp(scale, 0.1f, 1.0f);
}

bool Camera::ReducedAtLow() const {
    return Graphics::settings->quality == Quality::Low && renderScaleAtLow < renderScale && renderScaleAtLow < 1;
}

View Camera::ViewFrom(const Pose& pose) const {
    View view;
    view.eye = pose.position;
    view.right = pose.rotation * Axis::Right;
    view.up = pose.rotation * Axis::Up;
    view.forward = pose.rotation * Axis::Forward;
    view.orthographic = orthographic;
    view.nearClip = orthographic ? nearClip : std::max(nearClip, 0.001f);
    // Keeps the range above zero where farClip is not beyond nearClip.
    view.farClip = std::max(farClip, view.nearClip + 0.01f);

    const Vec2 half = HalfSpan(1);
    const float range = view.farClip - view.nearClip, middle = (view.farClip + view.nearClip) / range;
    // Maps near to -1 and far to 1. With near 1 and far 3, the perspective row gives 2z - 3, which
    // after division by z is -1 at 1 and 1 at 3.
    const Vec4 depthRow = orthographic ? Vec4(view.forward * (2 / range), -middle)
                                       : Vec4(view.forward * middle, -2 * view.farClip * view.nearClip / range);
    // The rows hold no offset for the eye, so the matrix takes points relative to it.
    view.projection = glm::transpose(Mat4(Vec4(view.right / half.x, 0), Vec4(view.up / half.y, 0), depthRow,
                                          orthographic ? Vec4(0, 0, 0, 1) : Vec4(view.forward, 0)));
    view.frustum = Frustum(view.projection, view.eye, view.forward, view.farClip);
    // Pixels that one metre covers at distance 1: 720 high at 60 degrees gives about 624, or 312
    // at half scale.
    view.focalLength = PixelRect().height / 2 / half.y * DrawnScale();

    const Environment& air = *Environment::current;
    view.ambient = Rgb(air.ambient);
    view.fogColor = Rgb(air.fogColor);
    if (air.fog) {
        // A far plane within the fog draws the fog in, so that the world does not end at an edge.
        const float end = std::min(air.fogEnd, view.farClip), start = std::min(air.fogStart, end * 0.6f);
        // With farClip 1000, fogEnd 5000 and fogStart 800, fog runs from 600 to 1000 and the
        // second value is 1/400.
        view.fogRange = {start, 1 / std::max(end - start, 1.0f)};
    }
    if (const Ref<Light> sun = Light::Sun()) {
        view.toSun = -sun->Owner().Forward();
        view.sunColor = Rgb(sun->color) * sun->intensity;
    }
    return view;
}

void Camera::Describe(Type<Camera>& type) {
    type.Order(-100).Field<&Camera::depth>().Field<&Camera::clear>().Field<&Camera::background>();
    type.Field<&Camera::layers>().Field<&Camera::viewport>().Field<&Camera::fieldOfView>();
    type.Field<&Camera::orthographic>().Field<&Camera::orthographicSize>();
    type.Field<&Camera::nearClip>().Field<&Camera::farClip>();
    type.Field<&Camera::occlusionCulling>().Field<&Camera::renderScale>().Range(0.1, 1);
    type.Field<&Camera::renderScaleAtLow>().Range(0.1, 1).Field<&Camera::sharpLayers>();
    type.Field<&Camera::framesPerDrawAtLow>().Range(1, 8);
}
TALVORAN_COMPONENT(Camera);

}  // namespace talvoran
