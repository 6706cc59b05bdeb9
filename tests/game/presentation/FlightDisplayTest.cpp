/*
 * Checks what the player sees and hears in flight: warnings, the weapon panel, radar, music,
 * scenery effects, touch buttons and the layout of the display. Most tests take off, trigger one
 * thing, let a set time run and read the result from texts, colours, cameras or ammunition. Two
 * tests judge the picture itself: one works out the contrast of the key hints from their blended
 * colours, the other compares captured frames pixel by pixel. Pointer positions count up from the
 * bottom of the screen, while some button rectangles count down from the top.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/canvas/UiRect.h"
#include "game/app/StateKeeper.h"
#include "game/flight/Cockpit.h"
#include "game/missions/GameController.h"
#include "game/presentation/camera/FollowAirplane.h"
#include "game/presentation/effects/FlashFogAmbLight.h"
#include "game/presentation/effects/SimpleScale.h"
#include "game/presentation/hud/HUD.h"
#include "game/presentation/hud/MinimapMarker.h"
#include "game/presentation/hud/RadarCamera.h"
#include "game/presentation/hud/UIScreenPosition.h"
#include "game/presentation/input/simple/TouchButtonManager.h"
#include "game/presentation/music/MusicController.h"
#include "game/services/coins/ZarvelIAP.h"
#include "game/services/coins/ui/CurrencyPopups.h"
#include "game/weapons/AirplaneCombat.h"
#include "game/weapons/pools/AmmoPool.h"
#include "game/weapons/pools/MissilePool.h"
#include "support/Flying.h"

namespace talvoran {

namespace {

using PlayFlightDisplay = Flying;

TEST_F(PlayFlightDisplay, AConstantWarningOutlastsTheMessageThatItReplaces) {
    TakeOff();
    HUD& hud = Find<HUD>();
    EXPECT_TRUE(Shows("Alt: 3280 Ft") && Shows("320 kts"));
    hud.TargetDestroyed();
    Run(0.3s);
    EXPECT_TRUE(Shows("TARGET DESTROYED"));
    // The warning takes the place of the message on show and has no time limit. A message sent
    // while it stands is not shown.
    hud.ConstantWarning();
    Run(3s);
    hud.TargetDestroyed();
    Run(0.4s);
    EXPECT_FALSE(Shows("TARGET DESTROYED"));
    EXPECT_TRUE(Shows("WARNING"));

    // Once the warning is stopped, messages get through again.
    hud.StopConstantWarning();
    hud.TargetDestroyed();
    Run(0.3s);
    EXPECT_FALSE(Shows("WARNING"));
    EXPECT_TRUE(Shows("TARGET DESTROYED"));
}

TEST_F(PlayFlightDisplay, TheDesktopWeaponKeysFollowTheDataFoldersBindings) {
    // The bindings are written before take-off so that the flight starts with them. G, F and Comma
    // must then do nothing, though F and Comma work the weapons in a flight without this file.
    WriteDataFile("platform.json",
                  R"({"input": {"buttons": {"MachineGun": ["K"], "Shoot": ["L"], "NextAmmo": ["Period"]}}})");
    TakeOff();
    const AirplaneCombat& combat = Find<AirplaneCombat>();
    const int selected = combat.ammoId;
    // Missiles may already be in the air, so the count is compared with this one and not with
    // zero.
    const auto missiles = MissilePool::Instance()->liveMissiles.Count();
    for (const Key key : {Key::G, Key::F, Key::Comma}) Hold(key, 0.2s);
    EXPECT_EQ(combat.ammoId, selected);
    EXPECT_EQ(MissilePool::Instance()->liveMissiles.Count(), missiles);
    EXPECT_TRUE(AmmoPool::Instance()->liveBullets.empty());

    Tap(Key::Period);
    EXPECT_NE(combat.ammoId, selected);
    Hold(Key::K, 0.2s);
    EXPECT_FALSE(AmmoPool::Instance()->liveBullets.empty());
    Tap(Key::L);
    Run(0.2s);
    EXPECT_GT(MissilePool::Instance()->liveMissiles.Count(), missiles);
}

TEST_F(PlayFlightDisplay, TheWeaponPanelFollowsEveryKeyAndRefillsForACoin) {
    TakeOff();
    AirplaneCombat& combat = Find<AirplaneCombat>();
    // One round is left in slot 2. Comma steps there from slot 1, and a single shot empties it,
    // which turns the main weapon's red overlay on and leaves the rocket's invisible.
    combat.Missiles()[2].amount = 1;
    Tap(Key::Comma);
    EXPECT_TRUE(Shows("Bomb") && Shows("x01"));
    Tap(Key::F);
    Run(3s);
    EXPECT_TRUE(Shows("x00"));
    EXPECT_EQ(Find<HUD>()._redMainWeaponImage->color.a, 0.75f);
    EXPECT_EQ(Find<HUD>()._redRocketImage->color.a, 0);

    ZarvelIAP& wallet = ZarvelIAP::Instance();
    // An empty wallet cannot pay for the refill, so the click pauses the flight and brings up the
    // coin popup.
    wallet.TakeCoins(wallet.GetCoinAmount());
    Click("RefillButton");
    EXPECT_TRUE(Find<GameController>().IsPaused());
    // The wallet is emptied again before the one coin goes in, so the balance is exactly 1
    // whatever the popup did. Going back then completes the refill, spends that coin and resumes
    // the flight.
    wallet.TakeCoins(wallet.GetCoinAmount());
    wallet.GiveCoins(1);
    Find<HardCurrencyPopupController>().Back();
    RunFrames(2);
    EXPECT_FALSE(Find<GameController>().IsPaused());
    EXPECT_EQ(wallet.GetCoinAmount(), 0);
    EXPECT_TRUE(Shows("x08"));
    EXPECT_FALSE(Named("RefillButton").IsActive());
}

TEST_F(PlayFlightDisplay, TheRadarRunsFromTheStartAndDropsWhatIsGone) {
    TakeOff();
    List<Ref<Object>> targets, blips;
    for (int i = 0; i < 3; ++i) {
        targets.push_back(Object::Create("Target"));
        // Each marker is a child of its target and goes when the target is destroyed.
        blips.push_back(Object::Create("Marker", targets.back()));
        blips.back()->Add<MinimapMarker>();
    }
    Run(0.2s);
    RadarCamera& radar = Find<RadarCamera>();
    // The scene may have markers of its own, so the test looks at the change in the count: two
    // fewer.
    const int before = radar.markers.Count();
    targets[0]->DestroyNow();
    targets[1]->DestroyNow();
    targets[2]->SetPosition({2000, 5, 0});
    // Turned by 90 degrees, the aircraft faces along x, where the last target lies. Its marker
    // keeps the target's x and z but stands at a height of 7000, whatever the target's own height.
    Place(1000, {0, 90, 0});
    Run(0.12s);
    EXPECT_EQ(radar.markers.Count(), before - 2);
    EXPECT_EQ(blips[2]->Position(), Vec3(2000, 7000, 0));
    const Vec3 seen = radar.targetCam->WorldToViewport(blips[2]->Position());
    EXPECT_NEAR(seen.x, 0.5, 0.01) << "what lies ahead is up";
    EXPECT_GT(seen.y, 0.7);
}

TEST_F(PlayFlightDisplay, MusicRotatesAndFadesToAnotherTrack) {
    TakeOff();
    const auto source = [&]() -> AudioSource& { return *Find<MusicController>().Get<AudioSource>(); };
    // The chosen index has to be in place before the scene opens, since the track is picked at the
    // start of the flight.
    for (const auto& [index, track] : {std::pair{1, "flight2"}, {2, "flight1"}}) {
        StateKeeper::Instance().currentMusic = index;
        Open("test/OpenSea");
        RunFrames();
        EXPECT_EQ(source().clip->name, fmt::format("sound/music/{}.wav", track));
    }
    WaitOutTheHold(*this);
    MusicController& music = Find<MusicController>();
    music.SetVolume(0.7f);
    // After 0.75 seconds the first fade has brought the volume down to silence. The second one
    // starts right there, and if it took the current volume as its goal, the music would stay
    // silent.
    music.FadeTo(music.musics[0]);
    Run(0.75s);
    EXPECT_NEAR(source().volume, 0, 1e-5);
    music.FadeTo(music.musics[1]);
    Run(1.3s);
    EXPECT_EQ(source().volume, 0.7f) << "a fade within a fade keeps the first volume";
    EXPECT_EQ(source().clip, music.musics[1]);
    EXPECT_TRUE(source().IsPlaying());
}

TEST_F(PlayFlightDisplay, TheWorkshopsSceneryAndEffectsRun) {
    TakeOff("test/FlightWorkshop");
    // The flash goes halfway to white at its peak: a red of 0.5 would reach 0.75. Afterwards the
    // fog has to be back at exactly this colour.
    const Color fog = Environment::current->fogColor;
    Find<FlashFogAmbLight>().Flash();
    Find<SimpleScale>("Pulse").Scale();
    Material& water = *Find<Renderer>("Pond").SharedMaterial();
    const float scrolled = water.main.offset.y;
    Run(0.2s);
    EXPECT_NEAR(Environment::current->fogColor.r, (fog.r + 1) / 2, 0.02);
    Run(1.8s);
    EXPECT_EQ(Environment::current->fogColor, fog);
    EXPECT_NEAR(Named("Pulse").LocalScale().x, 1, 0.1) << "there and back";
    // At a fifth of the altitude range.
    EXPECT_EQ(Named("Pond").LocalScale(), Vec3(200));
    // Two seconds have passed since the offset was noted, at -0.135 a second.
    EXPECT_NEAR(water.main.offset.y - scrolled, -2 * 0.135, 0.01);
    EXPECT_EQ(Find<Camera>("Lookout").farClip, 100) << "in the cloud";
    // The lookout comes out of the cloud meanwhile, and its long view returns.
    Run(3s);
    EXPECT_EQ(Find<Camera>("Lookout").farClip, 150000);

    Click("Swap");
    EXPECT_TRUE(Shows("Current: OtherLand"));
}

TEST_F(PlayFlightDisplay, ThePlainButtonsAndTheSpiralChooseWeapons) {
    TakeOff("test/FlightWorkshop");
    const AirplaneCombat& combat = Find<AirplaneCombat>();
    const Vec2 next{830, 720 - 150};
    // The press begins 100 pixels below the button and ends on it. The weapon changes only when
    // the press itself starts on the button.
    PressPointer(next - Vec2(0, 100));
    MovePointer(next);
    ReleasePointer();
    EXPECT_EQ(combat.ammoId, 1) << "a finger that slides in presses nothing";
    ClickAt(next);
    EXPECT_EQ(combat.ammoId, 2);
    Click("AGM-65.png");
    EXPECT_EQ(combat.ammoId, 3);
}

TEST_F(PlayFlightDisplay, AManagedButtonIsReleasedBySlidingOff) {
    OpenYaml();
    std::string heard;
    const auto button = std::make_shared<TouchButton>();
    // The area covers 50 to 130 pixels from the top. On a screen 720 high, the pointer at 640 is
    // 80 from the top and inside; at 540 it is 180 from the top and outside.
    button->SetRectAndArea({100, 50, 200, 80});
    button->onEnter = [&] { heard += "enter "; };
    button->onExit = [&] { heard += "exit "; };
    TouchButtonManager::Instance().AddButton(button);
    PressPointer({150, 640});
    MovePointer({150, 540});
    EXPECT_EQ(heard, "enter exit ");
    // The button was let go when the finger slid off, so lifting the finger must not call onExit a
    // second time. Once removed, the button hears nothing of the next click.
    ReleasePointer();
    TouchButtonManager::Instance().RemoveButton(button);
    ClickAt({150, 640});
    EXPECT_EQ(heard, "enter exit ");
}

TEST_F(PlayFlightDisplay, ScreenPositionsCountInwardFromTheirAnchor) {
    OpenYaml();
    using enum UIScreenPosition::Orientation;
    // The numbers are percentages of a 1280 x 720 screen: 5, 10, 20 and 15 come to 64, 72, 256 and
    // 108 pixels. The lower boxes start at 720 - 72 - 108 = 540. LEFT and RIGHT ignore the
    // vertical offset and are centred: (720 - 108) / 2 = 306.
    const std::pair<UIScreenPosition::Orientation, Vec2> corners[] = {
        {CENTERED, {704, 432}},     {UPPER_LEFT, {64, 72}}, {UPPER_RIGHT, {1216, 72}}, {LOWER_LEFT, {64, 540}},
        {LOWER_RIGHT, {1216, 540}}, {LEFT, {64, 306}},      {RIGHT, {1216, 306}}};
    for (const auto& [orientation, corner] : corners) {
        const Rect rect =
            UIScreenPosition{orientation, UIScreenPosition::SizeProportion::SCREEN_PROP, {5, 10, 20, 15}}.GetRect();
        EXPECT_LT(Distance(rect.Min(), corner) + Distance(rect.Size(), {256, 108}), 0.01) << int(orientation);
    }
}

/// Relative luminance of a colour on the screen.
float Luminance(Color color) {
    // Screen colours are not proportional to light, so each channel is made linear before the
    // weights are applied.
    const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

// Blends by the alpha of the upper colour: black at 0.5 over white gives a grey of 0.5. The result
// is opaque, so it can serve as the ground for another layer.
Color Over(Color top, Color ground) {
    const auto mix = [&](float t, float g) { return t * top.a + g * (1 - top.a); };
    return {mix(top.r, ground.r), mix(top.g, ground.g), mix(top.b, ground.b), 1};
}

TEST_F(PlayFlightDisplay, TheKeyHintsReadOverSnow) {
    TakeOff();
    // White is the hardest ground for light lettering, since it shines through a half transparent
    // plate.
    constexpr Color Snow{1, 1, 1, 1};
    constexpr float Readable = 4.5f;  // the contrast that body text needs
    int hints = 0;
    for (const Ref<Text>& words : Named("KeyHints").GetAllInChildren<Text>()) {
        if (words->Owner().name != "Words") continue;
        ++hints;
        const Ref<Image> plate = words->Owner().Parent()->Get<Image>();
        // A hint without a plate stops the test here, before the plate is used below.
        ASSERT_TRUE(plate && plate->IsEnabled()) << words->text << " stands on the bare ground";
        // The layers are blended from the ground up: the plate over the snow, then the words over
        // that.
        const float ink = Luminance(Over(words->ShownColor(), Over(plate->ShownColor(), Snow)));
        const float ground = Luminance(Over(plate->ShownColor(), Snow));
        // The lighter value goes on top, so the ratio works for dark words as well as light ones.
        // White on black would give 1.05 / 0.05 = 21.
        EXPECT_GE((std::max(ink, ground) + 0.05f) / (std::min(ink, ground) + 0.05f), Readable) << words->text;
    }
    // Without this count the test would pass even if the loop found no hints at all.
    EXPECT_EQ(hints, 3);
}

struct ScreenShape {
    int width, height;
};

// GoogleTest finds this function by its name and parameter type and uses it to print the shape in
// its messages.
void PrintTo(const ScreenShape& shape, std::ostream* out) { *out << shape.width << 'x' << shape.height; }

class PlayCockpitDisplay : public Flying, public testing::WithParamInterface<ScreenShape> {};

/// Looking out of the cockpit, the radio's box stands over the instrument panel, below the view ahead, and on none of
/// the display's other boxes.
TEST_P(PlayCockpitDisplay, TheRadioStandsOverTheInstrumentPanel) {
    options.width = GetParam().width;
    options.height = GetParam().height;
    Restart();
    TakeOff();
    FollowAirplane::Instance()->SetCam(FollowAirplane::InCockpit);
    Run(0.5s);
    const Rect radio = Find<UiRect>("Radio panel").ScreenRect();
    for (const Rect& box : HUD::Instance()->OwnBoxes()) {
        const Rect both = Intersection(radio, box);
        EXPECT_FALSE(both.width > 0 && both.height > 0) << "on a box at " << box.x << ", " << box.y;
    }

    // The same view is captured with and without the panel, and no time runs in between, so a
    // pixel that differs is one where the panel shows.
    const Bitmap with = OffScreenWindow().CaptureFrame();
    Find<Cockpit>().Owner().FindChild("Panel")->SetActive(false);
    const Bitmap without = OffScreenWindow().CaptureFrame();
    int inside = 0, onThePanel = 0;
    for (size_t i = 0; i < with.rgba.size(); i += 4) {
        // The bitmap's rows start at the top, while screen rectangles count from the bottom. At
        // 1280 x 720 the first pixel is therefore (0, 719).
        const Vec2 point(i / 4 % with.width, with.height - 1 - i / 4 / with.width);
        if (!radio.Contains(point)) continue;
        ++inside;
        // A change in red or green is enough, and a pixel counts once even if both differ.
        onThePanel += with.rgba[i] != without.rgba[i] || with.rgba[i + 1] != without.rgba[i + 1];
    }
    // The comparison is strict, so a box that covers no pixels fails too: 0 is not greater than 0.
    EXPECT_GT(onThePanel, inside * 93 / 100) << "of " << inside << " pixels, " << inside - onThePanel << " look out";
}

INSTANTIATE_TEST_SUITE_P(, PlayCockpitDisplay,
                         testing::Values(ScreenShape{1280, 720}, ScreenShape{1024, 768}, ScreenShape{2560, 1080}),
                         [](const testing::TestParamInfo<ScreenShape>& info) {
                             // Test names may hold letters, digits and underscores, so the shape
                             // is written as 1280x720.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace

}  // namespace talvoran
