#pragma once

#include "engine/math/Bounds.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace talvoran {

struct View;

/// Shows the scene along its object's forward axis. All its questions are answered without a window. Screen points
/// are logical pixels from the bottom left, and viewport points fractions of the camera's own rectangle; the z of
/// both is the distance in front of the camera in metres, negative behind it.
class Camera : public Component {
public:
    enum class Clear { Color, Depth, Nothing };

    float depth = 0;  ///< higher is drawn later; before overlays of the same depth
    Clear clear = Clear::Color;
    Color background{0.05f, 0.07f, 0.1f};
    LayerMask layers;
    Rect viewport{0, 0, 1, 1};  ///< fractions of the screen
    float fieldOfView = 60;     ///< degrees from bottom to top
    bool orthographic = false;
    float orthographicSize = 5;    ///< metres from the centre to the top
    float nearClip = 1;            ///< metres; the larger, the steadier distant surfaces are
    float farClip = 150000;        ///< metres
    bool occlusionCulling = true;  ///< lets the terrain hide the props behind its ridges
    /// Below 1, the view is drawn at that fraction of its rectangle's pixels along each side and stretched, smoothed,
    /// to fill it: a backdrop under a menu costs the renderer a quarter of its pixels at a half. Such a view covers
    /// what lies beneath it, whatever it clears, and leaves no depth for the cameras after it.
    float renderScale = 1;
    /// At Low, the fraction that the view is drawn at where it is below `renderScale`: the world of a fight costs the
    /// renderer a quarter of its pixels at a half, stretched without smoothing under the interface, which stays at the
    /// screen's size.
    float renderScaleAtLow = 1;
    /// Of a view drawn at a fraction of its pixels, what is drawn again at the screen's full size, over the stretched
    /// picture, with the same eye: the jets, whose edges would show steps. It is then drawn in front of all that the
    /// view drew beneath it.
    LayerMask sharpLayers{0};
    /// Above 1, at Low the view is drawn only every so many frames, into a picture of its own that shows in between:
    /// a small inset that moves less than the view around it need not cost the processor every frame. Such a view
    /// covers what lies beneath it too.
    int framesPerDrawAtLow = 1;

    /// The first enabled camera tagged "MainCamera".
    static Ref<Camera> Main();
    /// The enabled cameras, from the lowest depth up.
    static List<Ref<Camera>> All();

    Rect PixelRect() const;
    void SetPixelRect(Rect pixels);
    float Aspect() const;
    /// The fraction of its pixels along each side that the view is drawn at, at the present quality.
    float DrawnScale() const;
    /// True where Low draws the view at `renderScaleAtLow`, smaller than it would be at the other qualities.
    bool ReducedAtLow() const;

    Vec3 WorldToViewport(Vec3 point) const { return Project(Owner().WorldPose(), point); }
    Vec3 WorldToScreen(Vec3 point) const { return ViewportToScreen(WorldToViewport(point)); }
    /// As this frame will show it. For markers: pass the `DrawnPose` of their target, in `LateFrame`.
    Vec3 DrawnToViewport(Vec3 point) const { return Project(Owner().DrawnPose(), point); }
    Vec3 DrawnToScreen(Vec3 point) const { return ViewportToScreen(DrawnToViewport(point)); }
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const { return ViewportToWorld(ScreenToViewport(point)); }
    Vec3 ViewportToScreen(Vec3 point) const;
    Vec3 ScreenToViewport(Vec3 point) const;
    /// From the near plane outward.
    Ray ScreenRay(Vec2 point) const;
    /// False only if the box lies wholly outside the view.
    bool Sees(const Bounds& bounds) const;

    /// The view from a pose, in the scene's present light and fog.
    View ViewFrom(const Pose& pose) const;

    static void Describe(Type<Camera>& type);

private:
    void Enabled() override;
    void Disabled() override;
    /// Half the width and height of the view at a distance.
    Vec2 HalfSpan(float distance) const;
    Vec3 Project(const Pose& pose, Vec3 point) const;
};

}  // namespace talvoran
