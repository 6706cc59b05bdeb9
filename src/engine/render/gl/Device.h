#pragma once

#include <map>
#include <optional>
#include <unordered_map>

#include "engine/render/DrawList.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/Shaders.h"

namespace talvoran::gl {

/// A rectangle of the window's pixels, from the bottom left.
struct Area {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Area&) const = default;
};

/// The only code that talks to OpenGL. It holds copies of the meshes and pictures that it has drawn, for as long as
/// they live, and must itself go before its context.
class Device {
public:
    Device();
    ~Device();

    void Clear(Area area, std::optional<Color> color);
    void Draw(const DrawList& list, Area area, Area clip);
    /// Flat triangles in logical pixels, over whatever is there. With `level`, they show their picture from that level
    /// of it alone, smoothed; without, from a blend of the two levels nearest to the size at which each pixel shows it.
    void DrawFlat(const Texture* texture, std::span<const QuadVertex> triangles, Area area, Area clip, Vec2 logicalSize,
                  std::optional<int> level);
    /// Draws what follows into a picture of its own of `width` by `height` pixels, with its own depth and stencil,
    /// whose areas start at its bottom left, until `ShowOffScreen`.
    void BeginOffScreen(int width, int height);
    /// The same for a view that keeps its picture between its drawings, named by `holder`. False, drawing nothing,
    /// while the picture drawn `interval` frames ago or less is still its size and was shown in the last frame.
    bool BeginKept(const void* holder, int width, int height, int interval);
    /// Stretches that picture over `area` of the window, and draws into the window again. Smoothed, each pixel of the
    /// window blends the four of the picture nearest to it; otherwise it takes the nearest one alone.
    void ShowOffScreen(Area area, bool smoothed = true);
    /// Stretches the picture that `holder` keeps, as it was last drawn.
    void ShowKept(const void* holder, Area area);
    Bitmap Read(Area area);
    void ForgetUnused();
    /// Marks the end of a frame, and waits until the one before it has been drawn: a software renderer would
    /// otherwise queue frames without end, which costs memory and puts the picture behind the input.
    void EndFrame();

private:
    struct Pipeline;
    /// A program: its shader and features.
    using ProgramKey = std::pair<Shader, unsigned>;
    struct MeshCopy {
        std::weak_ptr<const Mesh> source;
        VertexArray layout;
        Buffer vertices, indices;
        bool shortIndices = false;
    };
    /// A picture on the device. Writing to a copy that a queued frame still reads makes the renderer first finish
    /// all that it has queued, so a picture that changes while it is being drawn gets more copies, which take its
    /// new rows in turn.
    struct TextureCopy {
        struct Version {
            TextureName name;
            bool made = false;
            int firstLevel = 0;                  ///< of the picture's own, which the device holds as its largest
            int lackingFrom = 0, lackingTo = 0;  ///< the rows written since it was last brought up to date
            std::uint64_t lastDrawn = 0;
            GLenum wrap = 0, filter = 0;
            int baseLevel = 0;  ///< the device's largest level that is drawn from
        };
        std::weak_ptr<const void> source;
        Texture::Storage* storage = nullptr;  ///< while `source` lasts
        std::vector<Version> versions;        ///< the one drawn with first
    };

    /// A picture that a view is drawn into.
    struct Target {
        Framebuffer frame;
        TextureName colour;
        Renderbuffer depth;
        int width = 0, height = 0;
        std::uint64_t drawn = 0, shown = 0;  ///< the frames that last drew and showed a kept one
        bool smoothed = true;                ///< how its picture is read when it is stretched
    };

    void DrawInto(Target& next, int width, int height);
    /// Makes the programs that the list draws with and the interface's, and lets the compiler go if any were made.
    void MakePrograms(const DrawList& list);
    /// The program, made the first time it is wanted.
    Pipeline& Made(ProgramKey key);
    Pipeline& Use(Shader shader, unsigned features, const Mat4& projection);
    TextureCopy::Version& VersionToDraw(TextureCopy& copy, const Texture& texture) const;
    /// `fromLevel` is the largest of the picture's levels that it is drawn from.
    void Bind(int unit, const Texture& texture, GLenum wrap, GLenum filter, int fromLevel = 0);
    void Bind(const std::shared_ptr<const Mesh>& mesh);
    void Apply(const Material& material, const View& view);
    void DrawMesh(const DrawList::Item& item);
    /// Counts a drawing call, and hands what has queued up to the renderer's threads every so often.
    void Counted();
    /// Hands what has queued up to the renderer's threads, once the part handed over before has been drawn.
    void HandOver();
    void DrawQuads(const DrawList::Item& item, const View& view);
    /// Triangles in the program in use, over whatever is there, without depth or culling.
    void FlatTriangles(std::span<const QuadVertex> triangles, Area area, Area clip, bool blended);

    std::map<ProgramKey, std::unique_ptr<Pipeline>> pipelines;
    const Pipeline* used = nullptr;  ///< the program in use
    std::unordered_map<const Mesh*, MeshCopy> meshes;
    std::unordered_map<const void*, TextureCopy> textures;
    Buffer instances, corners, quadIndices;
    VertexArray quadLayout;
    size_t indexedCorners = 0;
    int unflushed = 0;  ///< drawing calls since the renderer was last given its work
    /// Taken in turn by frames, so that drawing into one need not wait while the frame before still shows the other.
    Target targets[2];
    std::unordered_map<const void*, Target> kept;
    Target* target = nullptr;  ///< drawn into, or none for the window
    GLsync frameBefore = nullptr, lastFrame = nullptr;
    GLsync partBefore = nullptr;  ///< the last part of this frame handed over, until the next one is
    std::uint64_t frames = 0;     ///< ended so far
    std::optional<std::uint64_t>
        lastCompiled;  ///< the frame in which a program was last made, while the compiler is kept
    size_t letGo = 0;  ///< bytes of decoded pictures let go in this frame, once they were on the device
};

}  // namespace talvoran::gl
