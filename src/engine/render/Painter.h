#pragma once

#include <optional>
#include <span>

#include "engine/math/Math.h"

namespace talvoran {

class Texture;

/// Draws flat, alpha-blended triangles in the order given, and batches those that share a picture and a clip.
/// Positions are logical screen pixels from the bottom left; (0, 0) of a picture is its top left.
class Painter {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color color;
    };

    /// Three vertices to a triangle, of either winding. Without a texture they show their plain colour.
    virtual void Triangles(const Texture* texture, std::span<const Vertex> vertices) = 0;
    /// Limits what follows to a rectangle, or to none.
    virtual void SetClip(std::optional<Rect> clip) = 0;

    /// The corners in order around the edge.
    virtual void Quad(const Texture* texture, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
        const Vertex vertices[] = {a, b, c, a, c, d};
        Triangles(texture, vertices);
    }

protected:
    ~Painter() = default;
};

/// Something flat on the screen. Overlays and cameras are drawn in one order, from the lowest depth up; cameras stay
/// below a depth of 100.
class Overlay {
public:
    virtual float OverlayDepth() const = 0;
    virtual void Paint(Painter& painter) = 0;
    /// True to be painted into the main camera's view, just after it and at its resolution, rather than in the order
    /// of depths: for what is smooth enough not to need every pixel of the screen, such as a shade over a backdrop.
    /// Without a main camera it is painted in its order.
    virtual bool OnMainCamera() const { return false; }

protected:
    /// Also stops showing it.
    virtual ~Overlay();
    void ShowOverlay(bool shown);
};

}  // namespace talvoran
