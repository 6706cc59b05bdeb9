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

TEST_F(PlayPresentation, TheTitlesBackdropIsDrawnAtAFractionOfItsPixelsAndStretchedUnderASharpMenu) {
    BootToMenu(*this);
    WaitForScene(*this, "TitleScreen");
    Camera& view = *Camera::Main();
    const float fraction = view.renderScale;
    ASSERT_LT(fraction, 1);
    // The same moment, drawn at the fraction and at every pixel.
    const Bitmap drawn = OffScreenWindow().CaptureFrame();
    view.renderScale = 1;
    const Bitmap sharp = OffScreenWindow().CaptureFrame();
    view.renderScale = fraction;
    ASSERT_TRUE(drawn.width == sharp.width && drawn.height == sharp.height);

    // How far the two frames differ over a rectangle of pixels from the bottom left: on average, and at most.
    const auto differ = [&](Rect area) {
        double sum = 0;
        int most = 0, count = 0;
        for (int y = ToInt(area.y); y < ToInt(area.Max().y); ++y)
            for (int x = ToInt(area.x); x < ToInt(area.Max().x); ++x, ++count)
                for (int channel = 0; channel < 3; ++channel) {
                    const int a = PixelOf(drawn, {x, y})[channel], b = PixelOf(sharp, {x, y})[channel];
                    sum += std::abs(a - b);
                    most = std::max(most, std::abs(a - b));
                }
        return std::pair{sum / (3.0 * count), most};
    };
    const float width = drawn.width, height = drawn.height;
    // Smoothed, but in its place and of its size: a picture moved, turned or left small would differ by far more.
    const auto [whole, _] = differ({0, 0, width, height});
    EXPECT_GT(whole, 0.2);
    EXPECT_LT(whole, 4);
    // To the last row and column, with no border of black and nothing left over from another frame.
    for (const Rect edge :
         {Rect{0, 0, width, 1}, Rect{0, height - 1, width, 1}, Rect{0, 0, 1, height}, Rect{width - 1, 0, 1, height}})
        EXPECT_LT(differ(edge).first, 8) << edge.x << ' ' << edge.y;
    // The menu stays at every pixel of the screen.
    const Vec2 button = PointOn("Campaign") * Vec2(width, height) / Screen::Size();
    EXPECT_LE(differ({button.x - 60, button.y - 12, 120, 24}).second, 2);
    // So do the jets, which cameras of their own draw over the backdrop: the middle of the near one is the same.
    const Vec2 jet = Vec2(view.WorldToScreen(Object::Find("Jet")->Position())) * Vec2(width, height) / Screen::Size();
    EXPECT_LE(differ({jet.x - 4, jet.y - 4, 8, 8}).second, 2);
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
