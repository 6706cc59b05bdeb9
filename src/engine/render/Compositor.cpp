#include "engine/render/Compositor.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/system/Screen.h"

namespace talvoran {
namespace {

PerRun<std::vector<Overlay*>> overlays;

bool IsShown(const Overlay* overlay) { return std::ranges::find(*overlays, overlay) != overlays->end(); }

gl::Area Overlap(gl::Area a, gl::Area b) {
    const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    return {x, y, std::max(std::min(a.x + a.width, b.x + b.width) - x, 0),
            std::max(std::min(a.y + a.height, b.y + b.height) - y, 0)};
}

}  // namespace

Overlay::~Overlay() { ShowOverlay(false); }

void Overlay::ShowOverlay(bool shown) {
    if (shown && !IsShown(this)) overlays->push_back(this);
    if (!shown && overlays.IsMade()) std::erase(*overlays, this);
}

void Compositor::DrawFrame(gl::Area window, gl::Area newPicture) {
    picture = newPicture;
    device.ForgetUnused();

    const List<Ref<Camera>> cameras = Camera::All();
    const Ref<Camera> main = Camera::Main();
    std::vector<std::pair<float, Overlay*>> flat;
    onCamera.clear();
    for (Overlay* overlay : *overlays)
        (overlay->OnMainCamera() && main && main->IsRunning() ? onCamera : flat)
            .emplace_back(overlay->OverlayDepth(), overlay);
    for (auto* each : {&flat, &onCamera})
        std::ranges::stable_sort(*each, {}, [](const auto& entry) { return entry.first; });

    const bool clearedAnyway =
        !cameras.empty() && cameras[0]->clear == Camera::Clear::Color && ToPixels(cameras[0]->PixelRect()) == window;
    if (!clearedAnyway) device.Clear(window, Color{0, 0, 0});

    auto next = flat.begin();
    const auto paintBelow = [&](float depth) {
        const auto end =
            std::ranges::find_if(next, flat.end(), [&](const auto& entry) { return entry.first >= depth; });
        Paint({next, end});
        next = end;
    };
    for (const Ref<Camera>& camera : cameras) {
        if (camera) paintBelow(camera->depth);
        if (camera && camera->IsRunning()) Draw(*camera);
    }
    paintBelow(INFINITY);
}

void Compositor::Paint(std::span<const std::pair<float, Overlay*>> each) {
    for (const auto& entry : each) {
        Overlay* overlay = entry.second;
        if (!IsShown(overlay)) continue;
        SetClip({});
        Guard(nullptr, "painting", [&] { overlay->Paint(*this); });
        Flush();
    }
}

void Compositor::Draw(Camera& camera) {
    const gl::Area area = ToPixels(camera.PixelRect()), clip = Overlap(area, picture);
    if (clip.width == 0 || clip.height == 0) return;
    Notify(camera.Owner(), "BeforeCameraDraws", [&](Component& each) { each.BeforeCameraDraws(camera); });

    list.Clear();
    list.view = camera.ViewFrom(camera.Owner().DrawnPose());
    list.view.occlusionCulling = camera.occlusionCulling;
    for (Renderer* renderer : Renderer::All())
        if (camera.layers.Has(renderer->Owner().layer)) Guard(renderer, "drawing", [&] { renderer->Draw(list); });
    list.Sort();
    // A sky dome covers every pixel of the view, so the colour beneath it need not be cleared: a software renderer
    // spends some 3 ms of processor time clearing the colour of a whole picture.
    const bool skyCovers = std::ranges::any_of(list.Items(), [](const DrawList::Item& item) {
        return item.material && item.material->shading == Shading::Sky;
    });
    // A view drawn at a fraction of its pixels goes into a picture of its own, that fraction of what shows of it,
    // which then covers what shows: it hides what lies beneath, and leaves no depth behind.
    const float scale = Clamp(camera.renderScale, 0.1f, 1.0f);
    const bool offScreen = scale < 1;
    gl::Area drawn = area, drawnClip = clip;
    if (offScreen) {
        const auto pixels = [](float value) { return std::max(RoundToInt(value), 1); };
        drawnClip = {0, 0, pixels(clip.width * scale), pixels(clip.height * scale)};
        const Vec2 toPicture = Vec2(drawnClip.width, drawnClip.height) / Vec2(clip.width, clip.height);
        drawn = {RoundToInt((area.x - clip.x) * toPicture.x), RoundToInt((area.y - clip.y) * toPicture.y),
                 pixels(area.width * toPicture.x), pixels(area.height * toPicture.y)};
        device.BeginOffScreen(drawnClip.width, drawnClip.height);
    }
    const bool clearsColour = (camera.clear == Camera::Clear::Color || offScreen) && !skyCovers;
    const bool clearsDepth = camera.clear == Camera::Clear::Color || !list.Items().empty();
    if (clearsColour)
        device.Clear(drawnClip, camera.background);
    else if (offScreen || (camera.clear != Camera::Clear::Nothing && clearsDepth))
        device.Clear(drawnClip, {});
    device.Draw(list, drawn, drawnClip);
    list.Clear();
    if (!onCamera.empty() && &camera == Camera::Main().Get()) {
        // The logical screen, as the view's picture holds it.
        const gl::Area window =
            std::exchange(picture, {drawn.x + RoundToInt(float(picture.x - area.x) / area.width * drawn.width),
                                    drawn.y + RoundToInt(float(picture.y - area.y) / area.height * drawn.height),
                                    RoundToInt(float(picture.width) / area.width * drawn.width),
                                    RoundToInt(float(picture.height) / area.height * drawn.height)});
        Paint(onCamera);
        picture = window;
    }
    if (offScreen) device.ShowOffScreen(clip);

    Notify(camera.Owner(), "AfterCameraDraws", [&](Component& each) { each.AfterCameraDraws(camera); });
}

void Compositor::Triangles(const Texture* texture, std::span<const Vertex> vertices) {
    if (texture != batchTexture) Flush();
    batchTexture = texture;
    for (const Vertex& vertex : vertices) {
        const float alpha = Clamp01(vertex.color.a);
        batch.push_back({{vertex.position, 0}, vertex.uv, Pack(vertex.color * Color{alpha, alpha, alpha, 1})});
    }
}

void Compositor::SetClip(std::optional<Rect> clip) {
    const gl::Area area = clip ? Overlap(ToPixels(*clip), picture) : picture;
    if (area != batchClip) Flush();
    batchClip = area;
}

void Compositor::Flush() {
    if (!batch.empty()) device.DrawFlat(batchTexture, batch, picture, batchClip, Screen::Size());
    batch.clear();
}

gl::Area Compositor::ToPixels(Rect logical) const {
    const Vec2 scale = Vec2(picture.width, picture.height) / Screen::Size();
    const auto pixel = [](float value) { return Clamp(RoundToInt(value), -65536, 65536); };
    const Vec2 low = logical.Min() * scale, high = logical.Max() * scale;
    return {picture.x + pixel(low.x), picture.y + pixel(low.y), pixel(high.x) - pixel(low.x),
            pixel(high.y) - pixel(low.y)};
}

}  // namespace talvoran
