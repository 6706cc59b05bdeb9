/*
 * Drives menu widgets and menu cameras in booted test scenes with simulated clicks, drags, keys
 * and wheel turns, then checks counters, positions and text. GoogleTest builds a new fixture for
 * each test, so every PlayMenuWidgets test starts from its own boot, while the camera test boots
 * its scene itself. Run and RunFrames move the game on, so the waits between a step and its check
 * are part of what is tested.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/canvas/Toggle.h"
#include "engine/ui/text/WorldText.h"
#include "game/menus/lists/ScrollSnap.h"
#include "game/menus/lists/UIListHorizontalLayout.h"
#include "game/menus/widgets/AnimatedButton.h"
#include "game/menus/widgets/PageMarker.h"
#include "game/menus/widgets/SmartTextMesh.h"
#include "game/presentation/menucamera/FollowTargetLerp.h"
#include "game/presentation/menucamera/Followers.h"
#include "game/presentation/menucamera/SwitchCamera.h"
#include "support/Game.h"

namespace talvoran {

namespace {

class PlayMenuWidgets : public Game {
public:
    PlayMenuWidgets() {
        BootInto("test/MenuWidgets");
        RunFrames(2);
    }

    ZVUI::UIListHorizontalLayout& FiveCards() {
        auto& row = Find<ZVUI::UIListHorizontalLayout>();
        row.Setup(List<ZVUI::ItemData>(5), {});
        return row;
    }
};

TEST_F(PlayMenuWidgets, AHeldBackClickComesOnceUnlessItsButtonGoesOrTheBackKeyDropsIt) {
    int slow = 0, quick = 0;
    Find<Button>("Slow").onClick.Subscribe([&] { ++slow; });
    Find<Button>("Quick").onClick.Subscribe([&] { ++quick; });
    Click("Slow");
    Run(0.3s);
    EXPECT_EQ(slow, 0);
    Run(1s);
    EXPECT_EQ(slow, 1);

    Click("Slow");
    Tap(Key::Escape);
    Run(1s);
    EXPECT_EQ(slow, 1);

    // Deactivating the button in the middle of its hold must free the other controls at once, so
    // Quick reacts to the press and counts on release.
    Click("Slow");
    Named("Slow").SetActive(false);
    RunFrames();
    PressPointer(PointOn("Quick"));
    EXPECT_EQ(Find<Button>("Quick").State(), ControlState::Pressed);
    ReleasePointer();
    EXPECT_EQ(quick, 1);
}

TEST_F(PlayMenuWidgets, PinsWrapRoundAndASecondSetupStartsAfresh) {
    PageMarker& pins = Find<PageMarker>();
    pins.Setup(5);
    // Only three pins may count now: Previous then wraps from 0 to 2, whereas a leftover count of
    // five would land on 4 and leave Child(2) off.
    pins.Setup(3);
    RunFrames();
    pins.Previous();
    EXPECT_TRUE(pins.Owner().Child(2).Get<Toggle>()->IsOn());
    pins.Next();
    EXPECT_TRUE(pins.Owner().Child(0).Get<Toggle>()->IsOn());
    EXPECT_FALSE(pins.Owner().Child(2).Get<Toggle>()->IsOn());
}

// Lines are measured in characters, not bytes: the Cyrillic word breaks after 10 letters, which
// are 20 bytes in UTF-8. The trailing space belongs to the expected text.
TEST_F(PlayMenuWidgets, WorldTextWrapsByCharacters) {
    for (const auto& [text, wrapped] :
         {std::pair{"alpha bravo delta", "alpha bravo\ndelta "}, {"абвгдежзийклмн", "абвгдежзий\nклмн "}}) {
        Find<SmartTextMesh>().SetText(text);
        EXPECT_EQ(Find<WorldText>().text, wrapped);
    }
}

TEST_F(PlayMenuWidgets, ThePagerTurnsOnALongDragAFlickOrATapAtTheSide) {
    const Vec2 grip(640, 600);
    // Waits 0.3 s for the page to settle before comparing; pages lie 400 apart, so page 2 rests at
    // -800.
    const auto pageAfterDrag = [&](float pixels, Duration time) {
        Drag(grip, grip + Vec2(pixels, 0), time);
        Run(0.3s);
        EXPECT_FLOAT_EQ(Find<UiRect>("Pages").position.x, -400.f * float(Find<ScrollSnap>().CurrentIndex()));
        return Find<ScrollSnap>().CurrentIndex();
    };
    EXPECT_EQ(pageAfterDrag(-14, 0.5s), 0);
    EXPECT_EQ(pageAfterDrag(-60, 0.5s), 1);
    // A flick needs less way than a slow drag: 19 pixels in no time turn the page, 14 in half a
    // second did not. The next drag finds no page after 2.
    EXPECT_EQ(pageAfterDrag(-19, 0s), 2);
    EXPECT_EQ(pageAfterDrag(-60, 0.5s), 2);
    ClickAt(grip);
    EXPECT_EQ(Find<ScrollSnap>().CurrentIndex(), 2);
    ClickAt({200, 600});
    EXPECT_EQ(Find<ScrollSnap>().CurrentIndex(), 1);
}

TEST_F(PlayMenuWidgets, AnEndlessPagerNeverRunsOutOfPages) {
    ScrollSnap& pager = Find<ScrollSnap>();
    pager.wrapAround = true;
    for (const char* page : {"Two", "Three", "One", "Two"}) {
        // Three pages form a ring, so the index runs 1, 2, 0, 1.
        pager.SnapToNext();
        Run(0.3s);
        EXPECT_NEAR(Find<UiRect>(page).ScreenRect().Center().x, 640, 1) << page;
    }
    EXPECT_EQ(pager.CurrentIndex(), 1);
}

TEST_F(PlayMenuWidgets, TheRowSnapsNoFurtherThanItsEndsAndScrollsWhileAButtonIsHeld) {
    auto& row = FiveCards();
    for (const auto& [card, x] : {std::pair{2, -500}, {4, -1000}, {0, -1}}) {
        row.Show(card);
        Run(1s);
        EXPECT_NEAR(Find<UiRect>("Cards").position.x, x, 0.1);
    }
    // Scrolling starts from about -1, so one second of holding covers about 500 units; the second
    // after release must not carry the row further.
    row.StopSnap();
    PressPointer(PointOn("Onward"));
    Run(1s);
    ReleasePointer();
    Run(1s);
    EXPECT_NEAR(Find<UiRect>("Cards").position.x, -500, 20);
}

TEST_F(PlayMenuWidgets, ALongRowKeepsOnlyTheFocusedCardAndItsNeighboursActive) {
    auto& row = FiveCards();
    row.hideOutOfScreenItems = true;
    row.Show(2);
    RunFrames(2);
    for (int card = 0; card < 5; ++card)
        EXPECT_EQ(row.GetItemAt(card)->Owner().IsActive(), card >= 1 && card <= 3) << card;
    row.GetItemAt(1)->Get<ZVUI::UILayoutItemPosition>()->SetFloatT(1);
    EXPECT_FLOAT_EQ(row.PositionOfItemInstance(1).x, 600 - 40);
}

using PlayMenuCameras = Game;

TEST_F(PlayMenuCameras, EachTakesItsPlaceByThePlayer) {
    BootInto("test/MenuCameras");
    int arrivals = 0;
    Find<FollowTargetLerp>().Follow([&] { ++arrivals; });
    Find<FollowTarget>().SetOffsetNorm(0.5f);
    Run(1s);
    EXPECT_EQ(arrivals, 1);
    EXPECT_LT(Distance(Named("Trailer").Position(), {0, 2, 99}), 0.01f);
    // A negative distance and a pitch past the pole name the same place as their tidy form.
    const float pitch = 100 * DegToRad;
    // With a pitch of 100 degrees the cosine is negative, so the camera belongs at about (0, 9.85,
    // 101.74), beyond z = 100.
    EXPECT_LT(Distance(Named("Orbital").Position(), {0, 10 * std::sin(pitch), 100 - 10 * std::cos(pitch)}), 0.01f);

    Tap(Key::C);
    EXPECT_EQ(Camera::Main()->Owner().Position(), Vec3(300, 0, 2));
    Tap(Key::C);
    EXPECT_EQ(Camera::Main()->Owner().Parent()->name, "Chase");
    Send(WheelEvent{1});
    Run(0.5s);
    EXPECT_LT(Camera::Main()->fieldOfView, 60);

    ExpectError("gameover");
    Named("Player").Destroy();
    Run(2s);
    EXPECT_EQ(Scenes::ActiveName(), "GameOver");
}

}  // namespace

}  // namespace talvoran
