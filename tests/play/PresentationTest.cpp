#include "engine/render/Camera.h"
#include "engine/render/Window.h"
#include "engine/scene/Layers.h"
#include "engine/system/Preferences.h"
#include "engine/system/Screen.h"
#include "engine/system/Time.h"
#include "game/app/StateKeeper.h"
#include "game/missions/GameController.h"
#include "game/presentation/hud/CSpriteManager.h"
#include "game/presentation/menucamera/CameraSettings.h"
#include "game/presentation/pause/ChooseController.h"
#include "support/Game.h"
#include "support/Menus.h"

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

TEST_F(PlayPresentation, TheHangarDrawsNothingBehindTheBriefingRoomWhosePinchNarrowsTheView) {
    BootToMenu(*this);
    ChooseMode(*this, "Campaign");
    ChooseCampaign(*this, "The Halcyon Isles");
    ChooseMission(*this, "First Strike");
    const Camera& hangar = *Find<SetCameraMask>().Owner().Get<Camera>();
    EXPECT_GT(Logged("width:1280, height:720"), 0) << "the camera said where it draws";
    ASSERT_TRUE(RunUntil([&] { return Named("Room").IsActive(); }, 5s));
    EXPECT_EQ(hangar.layers.bits, 0u);
    Camera& room = Find<Camera>("Room/Eye");
    const float wide = room.fieldOfView;
    for (int notch = 0; notch < 5; ++notch) {
        Send(WheelEvent{1});
        RunFrames(2);
    }
    EXPECT_TRUE(room.fieldOfView < wide && room.fieldOfView >= 15) << room.fieldOfView;
    SkipBriefing(*this);
    EXPECT_NE(hangar.layers.bits, 0u);
    EXPECT_FALSE(Named("Room").IsActive());
}

TEST_F(PlayPresentation, TheStarsBehindTheGlobeShiftALittleWithThePointer) {
    BootToMenu(*this);
    ChooseMode(*this, "Campaign");
    const Vec3 before = Named("Space").Position();
    EXPECT_LT(Distance(before, Vec3(2.6f, 1.6f, 30)), 0.01f);
    for (int step = 0; step <= 10; ++step) MovePointer({Screen::Width() * step / 10.0f, Screen::Height() / 2.0f});
    const float moved = Distance(Named("Space").Position(), before);
    EXPECT_TRUE(moved > 0.1f && moved < 1) << moved;
}

TEST_F(PlayPresentation, SpinnersTurnOnTheirOwnClocks) {
    BootInto("missions/FirstStrike");
    Run(1s);
    Object& crate = Named("Ammunition/Look");
    const Quat turned = crate.Rotation();
    Run(1s);
    EXPECT_NEAR(Angle(turned * Axis::Forward, crate.Rotation() * Axis::Forward), 72, 3);
    GameController::Instance()->TogglePause();
    Run(0.2s);
    const Quat paused = crate.Rotation();
    Run(1s);
    EXPECT_EQ(paused, crate.Rotation()) << "the crate stands still in a pause";
    GameController::Instance()->TogglePause();

    // The loading overlay's ring keeps turning when the game stands still.
    Open("LoadingScreen");
    Time::SetScale(0);
    RunFrames(3);
    Object& ring = Named("Spinner");
    const Quat before = ring.Rotation();
    Run(0.25s);
    EXPECT_NEAR(Angle(before * Axis::Right, ring.Rotation() * Axis::Right), 100, 8);
    Time::SetScale(1);
}

TEST_F(PlayPresentation, TheTitleFlamesThrobAboveLow) {
    for (const auto& [quality, throbs] : {std::pair{0, false}, {2, true}}) {
        Restart();
        WriteDataFile("prefs.json", fmt::format(R"({{"Quality": {}}})", quality));
        Boot();
        Run(1s);
        const Object& flames = Named("Nozzles");
        float least = 10, most = 0;
        for (int frame = 0; frame < 12; ++frame) {
            RunFrames();
            least = std::min(least, flames.LocalScale().x);
            most = std::max(most, flames.LocalScale().x);
        }
        EXPECT_EQ(most - least > 0.05f, throbs) << quality;
    }
}

TEST_F(PlayPresentation, DevelopersCanFlyWithTheEarlierControlsAndTryASchemeUnsaved) {
    options.developer = true;
    Restart();
    BootInto("missions/FirstStrike");
    Run(0.5s);
    Click("ClassicOn");
    RunFrames(2);
    ASSERT_TRUE(Named("Classic/Controls").IsActive());
    Click("Scheme");
    RunFrames(2);
    ASSERT_TRUE(Find<ChooseController>("Classic/Chooser").IsEnabled());
    // Tilt: a square a fifth of the height, ending at the middle, 45% down.
    const float side = Screen::Height() * 0.2f;
    ClickAt({Screen::Width() / 2.0f - side / 2, Screen::Height() * 0.55f - side / 2});
    RunFrames(2);
    EXPECT_EQ(StateKeeper::Instance().mmcontrol, MovementControl::Accelerometer);
    EXPECT_FALSE(Find<ChooseController>("Classic/Chooser").IsEnabled());
    EXPECT_NE(Preferences::GetInt("ControlType", -1), 0) << "the choice is not kept";

    // The earlier pause button, at (704, 640) of 1024 x 768 from the top left.
    const Vec2 pause{(704 + 32) * Screen::Width() / 1024.0f, Screen::Height() - (640 + 32) * Screen::Height() / 768.0f};
    ClickAt(pause);
    RunFrames(2);
    EXPECT_EQ(Time::Scale(), 0);
    ClickAt(pause);
    RunFrames(2);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace talvoran
