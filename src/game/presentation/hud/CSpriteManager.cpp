/*
 * Creates world sprites that show parts of one atlas, and converts between world points and screen
 * points for touches. Created builds the material once, and each sprite from AddSprite shares it,
 * so a change to that material shows on all of them. SpriteCamera works through the Camera on its
 * own object.
 */
#include "game/presentation/hud/CSpriteManager.h"

#include "engine/render/Camera.h"
#include "engine/scene/Type.h"

namespace talvoran {

void CSpriteManager::Describe(Type<CSpriteManager>& type) { type.Field<&CSpriteManager::atlas>(); }
TALVORAN_COMPONENT(CSpriteManager);

void CSpriteManager::Created() {
    material = std::make_shared<Material>();
    material->shading = Shading::Alpha;
    material->fog = false;
    material->main.texture = atlas;
    RegisterReplacingOlder();
}

Ref<SpriteRenderer> CSpriteManager::AddSprite(Object& client, Vec2 size, const Rect& pixels, bool billboard) {
    SpriteRenderer& sprite = client.Add<SpriteRenderer>();
    sprite.SetSharedMaterial(material);
    sprite.size = size;
    sprite.billboard = billboard;
    if (atlas) {
        const Vec2 whole(atlas->Width(), atlas->Height());
        // Pixel rows count down from the top, while the part counts up from the bottom. In an
        // atlas 256 high, a piece whose bottom edge is at row 64 starts at 1 - 0.25 = 0.75.
        sprite.part = {pixels.x / whole.x, 1 - pixels.y / whole.y, pixels.width / whole.x, pixels.height / whole.y};
    }
    return sprite;
}

void CSpriteManager::RemoveSprite(Ref<SpriteRenderer> sprite) {
    if (!sprite) return;
    sprite->SetEnabled(false);
    sprite->DestroyComponent();
}

TALVORAN_COMPONENT(SpriteCamera);

Rect SpriteCamera::GetTouchArea(Vec3 center, float sizeX, float sizeY) const {
    const Camera& camera = *Get<Camera>();
    // Half extents run along the world's x and y axes, whichever way the camera looks. The left
    // and bottom edges give the corner, and the distances to the opposite edges give width and
    // height.
    const Vec3 across{sizeX / 2, 0, 0}, up{0, sizeY / 2, 0};
    const Vec3 left = camera.WorldToScreen(center - across), bottom = camera.WorldToScreen(center - up);
    return {left.x, bottom.y, Distance(left, camera.WorldToScreen(center + across)),
            Distance(bottom, camera.WorldToScreen(center + up))};
}

Vec3 SpriteCamera::SetTouchPos(Vec2 pos) const {
    const Camera& camera = *Get<Camera>();
    return camera.ScreenToWorld({pos, camera.nearClip});
}

}  // namespace talvoran
