#pragma once

#include <cmath>
#include <functional>
#include <optional>
#include <utility>

#include "engine/render/Painter.h"
#include "engine/render/gl/Device.h"

namespace talvoran {

class Camera;

/// Puts a frame together from the cameras and overlays, in the order of their depths. Private to the window.
class Compositor final : private Painter {
public:
    /// Scales the logical screen to `picture`, and blacks out the rest of `window`.
    void DrawFrame(gl::Area window, gl::Area picture);
    Bitmap ReadFrame() { return device.Read(picture); }
    void EndFrame() { device.EndFrame(); }

private:
    void Draw(Camera& camera);
    /// Fills the list with what the camera draws from `view` of the layers that `drawsLayer` takes, sorted.
    void Gather(const Camera& camera, const View& view, const std::function<bool(int)>& drawsLayer);
    /// The part of `clip` that the list's things can cover, drawn over `drawn`.
    gl::Area CoveredPart(gl::Area drawn, gl::Area clip) const;
    /// Those that are shown, among `overlays`, from the lowest depth up, each with its clip reset.
    void Paint(std::span<const std::pair<float, Overlay*>> overlays);
    void Triangles(const Texture* texture, std::span<const Vertex> vertices) override;
    /// Leaves out the parts of a picture that are clear: the software renderer pays as much for each of their pixels
    /// as for one that shows.
    void Quad(const Texture* texture, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) override;
    void SetClip(std::optional<Rect> clip) override;
    void Flush();
    /// The one level of its picture that the batch shows it at, where it needs no blend of two, or none.
    std::optional<int> OneLevel() const;
    gl::Area ToPixels(Rect logical) const;

    gl::Device device;
    gl::Area picture;
    std::vector<std::pair<float, Overlay*>> onCamera;  ///< the overlays painted into the main camera's view
    DrawList list;

    const Texture* batchTexture = nullptr;
    gl::Area batchClip;
    std::vector<QuadVertex> batch;
    std::pair<float, float> batchLevels{INFINITY, -INFINITY};  ///< the lowest and highest levels that the batch shows
};

}  // namespace talvoran
