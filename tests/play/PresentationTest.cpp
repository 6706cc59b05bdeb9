#include "engine/render/Camera.h"
#include "engine/render/Window.h"
#include "engine/scene/Layers.h"
#include "engine/system/Screen.h"
#include "game/presentation/hud/CSpriteManager.h"
#include "support/Game.h"

namespace talvoran {
namespace {

using PlayPresentation = Game;

Vec3 PixelOf(const Bitmap& frame, Vec2 point) {
    const std::uint8_t* rgba = frame.At(ToInt(point.x), frame.height - 1 - ToInt(point.y));
    return {rgba[0], rgba[1], rgba[2]};
}

TEST_F(PlayPresentation, AMissionDrawsWorldSpritesOverTheViewWithTheirOwnCamera) {
    BootInto("missions/FirstStrike");
    Run(1s);
    const Ref<CSpriteManager> sprites = CSpriteManager::Instance();
    ASSERT_TRUE(sprites && SpriteCamera::Instance());
    // A bar like the carrier's life bar, in the middle of the sprite camera's picture.
    Object& bar = *Object::Create("Bar");
    bar.layer = LayerNamed("UI Layer");
    bar.SetPosition({0, 0, 1});
    const Rect area = SpriteCamera::Instance()->GetTouchArea(bar.Position(), 200, 30);
    EXPECT_NEAR(area.x + area.width / 2, Screen::Width() / 2.0f, 1);
    EXPECT_NEAR(area.y + area.height / 2, Screen::Height() / 2.0f, 1);
    EXPECT_NEAR(area.width / area.height, 200 / 30.0f, 0.01f);

    // Right of the reticle.
    const Vec2 middle{Screen::Width() / 2.0f + 110, Screen::Height() / 2.0f};
    const Vec3 without = PixelOf(OffScreenWindow().CaptureFrame(), middle);
    sprites->AddSprite(bar, {600, 60}, {0, 129, 40, 8}, false);
    const Vec3 with = PixelOf(OffScreenWindow().CaptureFrame(), middle);
    EXPECT_GT(Distance(with, without), 30) << with.x << ' ' << with.y << ' ' << with.z;
    // The view itself leaves the sprites to their camera, which would otherwise show them in the sky.
    EXPECT_FALSE(Camera::Main()->layers.Has(bar.layer));
}

}  // namespace
}  // namespace talvoran
