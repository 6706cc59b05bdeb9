#include "engine/render/Compositor.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include <glm/matrix.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureStorage.h"
#include "engine/system/Screen.h"

namespace talvoran {
namespace {

PerRun<std::vector<Overlay*>> overlays;

bool IsShown(const Overlay* overlay) { return std::ranges::find(*overlays, overlay) != overlays->end(); }

/// Which of its picture's levels the triangle shows: 0 where it shows the picture at its own size, 1 at half its size,
/// and so on, with fractions between, and below 0 where it shows it larger.
float LevelShown(const Painter::Vertex& a, const Painter::Vertex& b, const Painter::Vertex& c, Vec2 texels,
                 float pixelsPerLogical) {
    const glm::mat2 pixels((b.position - a.position) * pixelsPerLogical, (c.position - a.position) * pixelsPerLogical);
    if (std::abs(glm::determinant(pixels)) < 1e-6f) return -INFINITY;
    // Texels per pixel along the screen's x and y.
    const glm::mat2 perPixel = glm::mat2((b.uv - a.uv) * texels, (c.uv - a.uv) * texels) * glm::inverse(pixels);
    return std::log2(std::max({glm::length(perPixel[0]), glm::length(perPixel[1]), 1e-6f}));
}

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
    const float scale = camera.DrawnScale();
    const auto pixels = [](float value) { return std::max(RoundToInt(value), 1); };
    const int keptFor = Graphics::settings->quality == Quality::Low ? std::max(camera.framesPerDrawAtLow, 1) : 1;
    if (keptFor > 1 && !device.BeginKept(&camera, pixels(clip.width * scale), pixels(clip.height * scale), keptFor)) {
        device.ShowKept(&camera, clip);
        return;
    }
    Notify(camera.Owner(), "BeforeCameraDraws", [&](Component& each) { each.BeforeCameraDraws(camera); });

    // What stays sharp is left out of a view drawn at a fraction, and drawn at the screen's size after it.
    const LayerMask sharp = scale < 1 && keptFor == 1 ? camera.sharpLayers : LayerMask(0);
    const View view = camera.ViewFrom(camera.Owner().DrawnPose());
    Gather(camera, view, [&](int layer) { return camera.layers.Has(layer) && !sharp.Has(layer); });
    // A sky dome covers every pixel of the view, so the colour beneath it need not be cleared: to a software renderer a
    // clear costs as much as a full-screen pass (docs/performance.md).
    const bool skyCovers = std::ranges::any_of(list.Items(), [](const DrawList::Item& item) {
        return item.material && item.material->shading == Shading::Sky;
    });
    // A view drawn at a fraction of its pixels goes into a picture of its own, that fraction of what shows of it,
    // which then covers what shows: it hides what lies beneath, and leaves no depth behind.
    const bool offScreen = scale < 1 || keptFor > 1;
    gl::Area drawn = area, drawnClip = clip;
    if (offScreen) {
        drawnClip = {0, 0, pixels(clip.width * scale), pixels(clip.height * scale)};
        const Vec2 toPicture = Vec2(drawnClip.width, drawnClip.height) / Vec2(clip.width, clip.height);
        drawn = {RoundToInt((area.x - clip.x) * toPicture.x), RoundToInt((area.y - clip.y) * toPicture.y),
                 pixels(area.width * toPicture.x), pixels(area.height * toPicture.y)};
        // A kept picture is already bound.
        if (keptFor == 1) device.BeginOffScreen(drawnClip.width, drawnClip.height);
    }
    // A view laid over the picture beneath, such as sharp jets over a softer backdrop, clears the depth of no more
    // than its things can cover, and draws no further: a software renderer pays for every pixel it clears.
    if (camera.clear == Camera::Clear::Depth && !offScreen) drawnClip = CoveredPart(drawn, drawnClip);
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
    // The view that Low draws at a fraction of its size for speed is stretched without smoothing: a software renderer
    // takes about twice as long to blend four of the picture's pixels for each of the screen's as to take one, and at
    // twice the size each pixel simply shows as a square of four. Elsewhere, as the title's backdrop, it is smoothed.
    if (offScreen) device.ShowOffScreen(clip, !(keptFor == 1 && camera.ReducedAtLow()));

    if (sharp != LayerMask(0)) {
        // The same eye, at every pixel; its things clear the depth of no more than they can cover.
        View full = view;
        full.focalLength /= scale;
        Gather(camera, full, [&](int layer) { return camera.layers.Has(layer) && sharp.Has(layer); });
        if (!list.Items().empty()) {
            const gl::Area covered = CoveredPart(area, clip);
            device.Clear(covered, {});
            device.Draw(list, area, covered);
        }
        list.Clear();
    }

    Notify(camera.Owner(), "AfterCameraDraws", [&](Component& each) { each.AfterCameraDraws(camera); });
}

void Compositor::Gather(const Camera& camera, const View& view, const std::function<bool(int)>& drawsLayer) {
    list.Clear();
    list.view = view;
    list.view.occlusionCulling = camera.occlusionCulling;
    for (Renderer* renderer : Renderer::All())
        if (drawsLayer(renderer->Owner().layer)) Guard(renderer, "drawing", [&] { renderer->Draw(list); });
    list.Sort();
}

gl::Area Compositor::CoveredPart(gl::Area drawn, gl::Area clip) const {
    const std::optional<Rect> covered = list.Covered();
    if (!covered) return clip;
    // A pixel further on each side, for what rounding may add at the edges.
    const auto pixel = [](float share, int from, int size, bool up) {
        const float at = (Clamp(share, -2.0f, 2.0f) * 0.5f + 0.5f) * static_cast<float>(size);
        return from + static_cast<int>(up ? std::ceil(at) + 1 : std::floor(at) - 1);
    };
    const int left = pixel(covered->x, drawn.x, drawn.width, false);
    const int bottom = pixel(covered->y, drawn.y, drawn.height, false);
    const int right = pixel(covered->x + covered->width, drawn.x, drawn.width, true);
    const int top = pixel(covered->y + covered->height, drawn.y, drawn.height, true);
    return Overlap(clip, {left, bottom, right - left, top - bottom});
}

void Compositor::Triangles(const Texture* texture, std::span<const Vertex> vertices) {
    if (texture != batchTexture) Flush();
    batchTexture = texture;
    if (texture) {
        const Vec2 texels(texture->Width(), texture->Height());
        const float pixelsPerLogical = static_cast<float>(picture.width) / Screen::Size().x;
        for (size_t first = 0; first + 2 < vertices.size(); first += 3) {
            const float level =
                LevelShown(vertices[first], vertices[first + 1], vertices[first + 2], texels, pixelsPerLogical);
            if (std::isinf(level)) continue;
            batchLevels = {std::min(batchLevels.first, level), std::max(batchLevels.second, level)};
        }
    }
    for (const Vertex& vertex : vertices) {
        const float alpha = Clamp01(vertex.color.a);
        batch.push_back({{vertex.position, 0}, vertex.uv, Pack(vertex.color * Color{alpha, alpha, alpha, 1})});
    }
}

void Compositor::Quad(const Texture* texture, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const Coverage* coverage = texture ? &texture->GetStorage().coverage : nullptr;
    if (!coverage || coverage->shows.empty()) return Painter::Quad(texture, a, b, c, d);
    // Walked the other way round, the first side runs across the picture.
    if (a.uv.x == b.uv.x && a.uv.y == d.uv.y && a.uv.x != d.uv.x) return Quad(texture, a, d, c, b);
    const Vec2 texels(texture->Width(), texture->Height());
    // Only an upright part of the picture, evenly coloured, laid over a parallelogram, and not where the screen shows
    // the picture much smaller than it is, which reads its small levels further out.
    const float pixelsPerLogical = static_cast<float>(picture.width) / Screen::Size().x;
    const auto texelsPerPixel = [&](float uvSpan, int axis, const Vertex& to) {
        return std::abs(uvSpan) * texels[axis] / std::max(Length(to.position - a.position) * pixelsPerLogical, 1e-3f);
    };
    const bool trimmable =
        a.uv.y == b.uv.y && a.uv.x == d.uv.x && c.uv == Vec2(b.uv.x, d.uv.y) && a.uv.x != b.uv.x && a.uv.y != d.uv.y &&
        a.color == b.color && a.color == c.color && a.color == d.color &&
        glm::all(glm::lessThan(glm::abs(c.position - (b.position + d.position - a.position)), Vec2(0.01f))) &&
        glm::all(glm::greaterThanEqual(glm::min(a.uv, c.uv), Vec2(0))) &&
        glm::all(glm::lessThanEqual(glm::max(a.uv, c.uv), Vec2(1))) && texelsPerPixel(b.uv.x - a.uv.x, 0, b) < 3.5f &&
        texelsPerPixel(d.uv.y - a.uv.y, 1, d) < 3.5f;
    if (!trimmable) return Painter::Quad(texture, a, b, c, d);

    // The cuts between cells across a side, as shares of it from a, each with the cell that follows it, from the
    // picture's low side to its high one. The ends are the corners themselves, so that neighbours meet exactly.
    const auto cuts = [&](float from, float to, int axis) {
        const float size = texels[axis], high = std::max(from, to) * size;
        std::vector<std::pair<float, int>> list;
        list.emplace_back(from < to ? 0.0f : 1.0f, static_cast<int>(std::min(from, to) * size) / Coverage::Cell);
        for (int cell = list[0].second + 1; static_cast<float>(cell * Coverage::Cell) < high; ++cell)
            list.emplace_back((static_cast<float>(cell * Coverage::Cell) / size - from) / (to - from), cell);
        list.emplace_back(from < to ? 1.0f : 0.0f, -1);
        return list;
    };
    const auto across = cuts(a.uv.x, b.uv.x, 0), down = cuts(a.uv.y, d.uv.y, 1);
    const auto corner = [&](float s, float t) {
        // Exactly a corner at the ends.
        const auto between = [](Vec2 x, Vec2 y, float share) { return x * (1 - share) + y * share; };
        const auto mix = [&](Vec2 Vertex::*field) {
            return between(between(a.*field, b.*field, s), between(d.*field, c.*field, s), t);
        };
        return Vertex{mix(&Vertex::position), mix(&Vertex::uv), a.color};
    };
    const auto shows = [&](size_t column, size_t row) {
        return coverage->Shows(std::min(across[column].second, coverage->columns - 1),
                               std::min(down[row].second, coverage->rows - 1));
    };
    // Each row of cells as runs of those that show.
    for (size_t row = 0; row + 1 < down.size(); ++row)
        for (size_t column = 0; column + 1 < across.size(); ++column) {
            if (!shows(column, row)) continue;
            size_t end = column + 1;
            while (end + 1 < across.size() && shows(end, row)) ++end;
            const float s0 = across[column].first, s1 = across[end].first;
            const float t0 = down[row].first, t1 = down[row + 1].first;
            Painter::Quad(texture, corner(s0, t0), corner(s1, t0), corner(s1, t1), corner(s0, t1));
            column = end;
        }
}

void Compositor::SetClip(std::optional<Rect> clip) {
    const gl::Area area = clip ? Overlap(ToPixels(*clip), picture) : picture;
    if (area != batchClip) Flush();
    batchClip = area;
}

void Compositor::Flush() {
    if (!batch.empty()) device.DrawFlat(batchTexture, batch, picture, batchClip, Screen::Size(), OneLevel());
    batch.clear();
    batchLevels = {INFINITY, -INFINITY};
}

std::optional<int> Compositor::OneLevel() const {
    // Within a fiftieth of a level, a blend of two levels differs from the nearer alone by a fiftieth of what tells
    // them apart, or less.
    constexpr float near = 0.02f;
    const auto [lowest, highest] = batchLevels;
    if (!batchTexture || highest <= near) return 0;
    const float level = std::round(highest);
    const int levels = std::bit_width(static_cast<unsigned>(std::max(batchTexture->Width(), batchTexture->Height())));
    if (!batchTexture->GetStorage().mipmapped || level >= static_cast<float>(levels) || lowest < level - near ||
        highest > level + near)
        return {};
    return static_cast<int>(level);
}

gl::Area Compositor::ToPixels(Rect logical) const {
    const Vec2 scale = Vec2(picture.width, picture.height) / Screen::Size();
    const auto pixel = [](float value) { return Clamp(RoundToInt(value), -65536, 65536); };
    const Vec2 low = logical.Min() * scale, high = logical.Max() * scale;
    return {picture.x + pixel(low.x), picture.y + pixel(low.y), pixel(high.x) - pixel(low.x),
            pixel(high.y) - pixel(low.y)};
}

}  // namespace talvoran
