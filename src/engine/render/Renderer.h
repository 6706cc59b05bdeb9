#pragma once

#include <span>

#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace talvoran {

class DrawList;

/// Anything that cameras draw. The other components of its object hear when it comes into the view of any camera,
/// and when it has left them all.
class Renderer : public Component {
public:
    Color color;    ///< multiplies the material's
    int order = 0;  ///< among see-through things, higher is drawn later whatever the distance

    /// Changes reach every renderer that shares it.
    const Asset<Material>& SharedMaterial();
    void SetSharedMaterial(Asset<Material> shared);
    /// This renderer's own, copied from the shared one at the first call.
    Material& OwnMaterial();

    /// Where it is drawn in this frame.
    virtual Bounds WorldBounds() const = 0;
    /// Whether an enabled camera has it in view. Needs no window.
    bool IsVisible() const;
    virtual void Draw(DrawList& list) = 0;

    /// Those that are enabled.
    static std::span<Renderer* const> All();
    static void Describe(Type<Renderer>& type);

protected:
    /// The bounds of what follows the camera or culls its own pieces.
    static constexpr Bounds everywhere{Vec3(0), Vec3(1e9f)};

    void Enabled() override;
    void Disabled() override;

private:
    friend void ReportVisibility();
    void Report(bool visible);

    MaterialField material;
    bool ownsMaterial = false;
    bool reportedVisible = false;
    size_t place = 0;  ///< in the list of all
};

}  // namespace talvoran
