#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneSingle.h"

namespace talvoran {

/// Shows pieces of one atlas in the world. A sprite sits on its client object and moves with it.
class CSpriteManager : public Component, public SceneSingle<CSpriteManager> {
public:
    Asset<Texture> atlas;

    /// `size` is in metres, and `pixels` counts from the atlas's top left to the piece's bottom left corner.
    Ref<SpriteRenderer> AddSprite(Object& client, Vec2 size, const Rect& pixels, bool billboard);
    void RemoveSprite(Ref<SpriteRenderer> sprite);

    static void Describe(Type<CSpriteManager>& type);

private:
    void Created() override;

    Asset<Material> material;
};

/// Relates the world sprites that its camera draws to touches on the screen.
class SpriteCamera : public Component, public SceneSingle<SpriteCamera> {
public:
    /// In pixels from the bottom left.
    Rect GetTouchArea(Vec3 center, float sizeX, float sizeY) const;
    /// The point of the near plane under a point of the screen.
    Vec3 SetTouchPos(Vec2 pos) const;

private:
    void Created() override { RegisterReplacingOlder(); }
};

}  // namespace talvoran
