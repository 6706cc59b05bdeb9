// The small parts of the menus as a player meets them: the chase rig of the title's fly-past, its views and the
// cloud bank on its circuit.
#include <algorithm>
#include <string>
#include <utility>

#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Screen.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/canvas/UiRect.h"
#include "game/menus/lists/UIListHorizontalLayout.h"
#include "game/missions/splines/BezierSpline.h"
#include "support/Game.h"
#include "support/Menus.h"

namespace talvoran {

namespace {

using PlayMenuParts = Game;

// The rig must copy the jet's position but only chase its heading. Twenty one-second samples check
// both, so the circuit has to keep turning for the lower bound on the lag to hold.
TEST_F(PlayMenuParts, TheTitleCameraRigSticksToTheJetAndTurnsAfterItLate) {
    Boot();
    Object& rig = Named("Chase");
    const Object& flight = Named("Flight");
    Vec3 before = flight.Forward();
    for (int second = 0; second < 20; ++second) {
        Run(1s);
        EXPECT_LT(Distance(rig.Position(), flight.Position()), 0.01f) << second;
        // The whole rotation is compared, roll included. A lag under half a degree would mean a
        // rig fixed to the jet, and one over ten a rig that loses it.
        const float lag = Angle(rig.Rotation(), flight.Rotation());
        EXPECT_GT(lag, 0.5f) << second;
        EXPECT_LT(lag, 10.0f) << second;
        // Still turning from where the jet flew a second ago to where it flies now.
        EXPECT_LT(Angle(rig.Forward(), before), Angle(flight.Forward(), before)) << second;
        // Moved on only after the comparison, so the next pass measures against the heading of one
        // second earlier.
        before = flight.Forward();
    }
    EXPECT_LT(Distance(Named("Camera").Position(), Named("Chase/Mount").Position()), 0.5f);
}

TEST_F(PlayMenuParts, WithoutTheJetTheTitleRigGivesUpForTheGameOverScreen) {
    Boot();
    // Announced before the jet is destroyed, because the message comes out of what that sets off.
    ExpectError("Chamando troca para gameover em Die() de CameraFollow. Investigar");
    Named("Flight").Destroy();
    Run(1s);
    // The title still stands one second after the loss and has given way by the second, so the rig
    // waits before it changes scene.
    EXPECT_EQ(Scenes::ActiveName(), "TitleScreen");
    Run(1s);
    EXPECT_EQ(Scenes::ActiveName(), "GameOver");
}

TEST_F(PlayMenuParts, TheTitleKeysGoThroughTheViewsOfTheFlyPastAndTheEarGoesWithThem) {
    Boot();
    Run(1s);
    const Object& ear = Named("CameraPrincipal");
    // Checks one view from four sides: it is switched on, it owns the main camera, the ear stands
    // at it, and no other view is on.
    const auto viewing = [&](const char* view) {
        Object& seen = Named(view);
        EXPECT_TRUE(seen.IsActive()) << view;
        EXPECT_EQ(&Camera::Main()->Owner(), &seen) << view;
        EXPECT_LT(Distance(ear.Position(), seen.Position()), 0.01f) << view;
        int active = 0;
        // Each active view adds one. As the wanted view is already known to be on, a sum of 1
        // means the other three are off.
        for (const char* other : {"Camera", "Chase/Behind", "Chase/Beside", "FlyBy"}) active += Named(other).IsActive();
        EXPECT_EQ(active, 1) << view;
    };
    viewing("Camera");
    Tap(Key::C);
    RunFrames();
    viewing("Chase/Behind");
    Run(1s);
    EXPECT_LT(Distance(ear.Position(), Named("Chase/Behind").Position()), 0.01f) << "it rides along";
    Tap(Key::C);
    Tap(Key::C);
    RunFrames();
    viewing("FlyBy");
    // It stands 300 m off where the jet was, and turns after it as it goes by.
    const Vec3 stand = Named("FlyBy").Position();
    // The margin of 5 covers what the jet has flown in the frames since the view was placed.
    EXPECT_NEAR(Distance(stand, Named("Flight").Position()), 300, 5);
    Run(1s);
    // Exact equality is meant here: this view must not drift at all, while its heading may trail
    // the jet by up to 5 degrees.
    EXPECT_EQ(Named("FlyBy").Position(), stand);
    EXPECT_LT(Angle(Named("FlyBy").Forward(), Named("Flight").Position() - stand), 5.0f);
    Tap(Key::C);
    RunFrames();
    viewing("Camera");
    // From the first view V leads to the same place as the first tap of C did.
    Tap(Key::V);
    RunFrames();
    viewing("Chase/Behind");
}

TEST_F(PlayMenuParts, InTheTitlesCloudBankTheViewsSeeAHundredMetresAndOpenAgainAfterIt) {
    Boot();
    const char* views[] = {"Camera", "Chase/Behind", "Chase/Beside", "FlyBy"};
    // True only if all four views have this far plane, so the ones that are switched off must
    // follow the change too.
    const auto seeing = [&](float metres) {
        for (const char* view : views)
            if (Find<Camera>(view).farClip != metres) return false;
        return true;
    };
    const Bounds bank = Find<Collider>("Cloud bank").WorldBounds();
    // Zero while the jet is inside the bank's bounds, otherwise the distance still to go.
    const auto away = [&] { return bank.DistanceTo(Named("Flight").Position()); };
    EXPECT_TRUE(seeing(150000));
    int seconds = 0;
    for (; away() > 0 && seconds < 90; ++seconds) {
        Run(1s);
        // Within 10 m of the bank either range is accepted, since a sample can fall on both sides
        // of the moment the views change.
        EXPECT_TRUE(away() < 10 || seeing(150000)) << seconds;
    }
    // Stops the test if the 90 seconds ran out, for the checks below mean nothing outside the
    // bank.
    ASSERT_EQ(away(), 0) << "the circuit goes through the bank";
    EXPECT_TRUE(seeing(100));
    Run(2s);
    EXPECT_EQ(away(), 0) << "for a while";
    EXPECT_TRUE(seeing(100));
    while (away() < 20 && seconds < 120) Run(0.5s), ++seconds;
    // The steps out of the bank are half seconds, yet each adds one to the counter: entering at 60
    // leaves 60 steps, or 30 seconds, to get 20 m clear.
    EXPECT_TRUE(seeing(150000)) << "out of it";
}

TEST_F(PlayMenuParts, TheTakeOffRunKeepsToTheRunwaysCentreLine) {
    BootInto("TakeOffAirport1");
    const Object& runway = Named("Runway");
    const Line& line = *runway.Get<Line>();
    // The line's ends are in the runway's own space and must go through its pose before they can
    // be compared with the jet.
    const Vec3 from = runway.WorldPose().Apply(line.p0), to = runway.WorldPose().Apply(line.p1);
    EXPECT_NEAR(Distance(from, to), 2400, 1) << "threshold to threshold";
    const Object& jet = Named("Jet");
    // How far along the runway the jet is, as a fraction: 0 at the near threshold, 1 at the far
    // one. Over 2400 m, 0.1 is 240 m.
    const auto along = [&] {
        const Vec3 run = to - from;
        return Dot(jet.Position() - from, run) / Dot(run, run);
    };
    // Takes away the part of the offset that lies along the runway and measures the rest on the
    // flat, so climbing does not count as straying.
    const auto aside = [&] {
        const Vec3 off = jet.Position() - from, run = Normalized(to - from);
        const Vec3 square = off - run * Dot(off, run);
        return Length(Vec2(square.x, square.z));
    };
    Run(3s);
    const float start = along();
    EXPECT_GT(start, 0) << "it begins on the runway";
    // Never released in this test, so the throttle stays held for the whole run.
    PressPointer(PointOn("Throttle"));
    float last = start;
    // The limit of 2, two runway lengths, ends the loop if the scene never changes.
    while (Scenes::ActiveName() == "TakeOffAirport1" && last < 2) {
        Run(0.25s);
        // The scene can change during the step. The jet was looked up in the old scene, so it must
        // not be measured after that.
        if (Scenes::ActiveName() != "TakeOffAirport1") break;
        EXPECT_LT(aside(), 0.5f);
        last = along();
    }
    EXPECT_GT(last, start + 0.1f) << "it ran";
    EXPECT_LT(last, 1) << "and left the ground before the far threshold";
}

TEST_F(PlayMenuParts, TheCampaignRowTurnsOneCardAtATimeAndStopsAtItsEnds) {
    BootToMenu(*this);
    ChooseMode(*this, "Campaign");
    CloseAnnouncements(*this);
    Run(1s);
    const auto& row = Find<ZVUI::UIListHorizontalLayout>("Campaigns/View/CampaignRow/List");
    // Card 2 is used below, and the string of hidden cards needs a count of at least 2.
    ASSERT_GE(row.Count(), 3);
    const auto card = [&](int index) -> Object& { return row.GetItemAt(index)->Owner(); };
    const auto offCentre = [&](int index) {
        return card(index).Get<UiRect>()->ScreenRect().Center().x - Screen::Width() / 2.0f;
    };
    // One sign for each card, + if it is active. With five cards and the first in the middle this
    // reads ++---.
    const auto shown = [&] {
        std::string active;
        for (int index = 0; index < row.Count(); ++index) active += card(index).IsActive() ? '+' : '-';
        return active;
    };
    const Vec2 middle = Screen::Size() / 2.f;
    // The cards hidden at either end of the row, where the middle card has a single neighbour.
    // Between the ends three cards show.
    const std::string rest(row.Count() - 2, '-');
    EXPECT_EQ(row.SeletedIndex(), 0);
    EXPECT_EQ(shown(), "++" + rest);
    // Dragging to the right asks for the card before. On a screen 1280 wide this is a drag of 512
    // pixels.
    Drag(middle, middle + Vec2(middle.x * 0.8f, 0));
    Run(1s);
    EXPECT_EQ(row.SeletedIndex(), 0) << "nothing comes before the first";
    EXPECT_NEAR(offCentre(0), 0, 1);

    Click("ScrollRight");
    // Three frames are enough for the index to change but not for the slide to finish, which is
    // what the next checks look at.
    RunFrames(3);
    EXPECT_EQ(row.SeletedIndex(), 1);
    const Vec2 resting = row.GetItemAt(2)->listPosition;
    EXPECT_GT(card(2).Get<UiRect>()->position.x, resting.x + 30) << "the new neighbour comes in from its side";
    Run(1s);
    EXPECT_EQ(card(2).Get<UiRect>()->position, resting);
    EXPECT_NEAR(offCentre(1), 0, 1);
    EXPECT_EQ(shown().substr(0, 3), "+++");

    // More drags than needed: with five cards, three lead from card 1 to the last and the other
    // three push against the end.
    for (int drag = 0; drag < row.Count() + 1; ++drag) {
        Drag(middle, middle - Vec2(middle.x * 0.8f, 0));
        Run(1s);
    }
    const int last = row.Count() - 1;
    EXPECT_EQ(row.SeletedIndex(), last);
    EXPECT_NEAR(offCentre(last), 0, 1) << "and the last card stays in the middle";
    EXPECT_EQ(shown(), rest + "++");
}

TEST_F(PlayMenuParts, AFingerThatTakesHoldOfTheSlidingRowStopsItAndCarriesItFromWhereItStands) {
    BootToMenu(*this);
    ChooseMode(*this, "Campaign");
    ChooseCampaign(*this, "The Halcyon Isles");
    Run(1s);
    const UiRect& cards = Find<UiRect>("Carousel/View/CardRow/List/Cards");
    const auto left = [&] { return cards.ScreenRect().Min().x; };
    const float resting = left();
    Click("ScrollRight");
    // Catches the row while it is still sliding.
    RunFrames(3);
    const Vec2 grip = PointOn("Carousel/View/CardRow/List");
    PressPointer(grip);
    MovePointer(grip + Vec2(20, 0));
    RunFrames(1);
    // Read after the first 20 pixels of the drag, so the steps below measure only the travel from
    // here: at step 4 the finger is at 60 and the row at taken + 40.
    const float taken = left();
    ASSERT_LT(taken, resting - 5) << "the slide had begun";
    for (int step = 1; step <= 4; ++step) {
        MovePointer(grip + Vec2(20 + 10 * step, 0));
        RunFrames(1);
        EXPECT_NEAR(left(), taken + 10 * step, 1) << "the row goes with the finger, not on towards the next card";
    }
    // The finger is still for half a second, time in which an interrupted slide would show if it
    // went on.
    Run(0.5s);
    EXPECT_NEAR(left(), taken + 40, 1) << "and stays under it while it is held";
    ReleasePointer();
    Run(1s);
    EXPECT_NEAR(left(), resting, 1) << "the release slides the row back to the card it was dragged towards";
}

/// Neither arrow of the row stands on a card that shows.
void ExpectArrowsClearOfTheCards(Play& play, const ZVUI::UIListHorizontalLayout& row, const std::string& where) {
    for (const char* arrow : {"ScrollLeft", "ScrollRight"})
        for (int index = 0; index < row.Count(); ++index) {
            const Object& card = row.GetItemAt(index)->Owner();
            if (!card.IsActive()) continue;
            const Rect both = Intersection(play.Find<UiRect>(arrow).ScreenRect(), card.Get<UiRect>()->ScreenRect());
            // An overlap needs both a width and a height, so edges that only touch pass.
            EXPECT_TRUE(both.width <= 0 || both.height <= 0) << arrow << " on card " << index << " at " << where;
        }
}

// Ratios of about 1.78, 1.33 and 2.37: an ordinary wide screen, a squarer one and a very wide one.
const std::pair<int, int> shapesOfScreen[] = {{1280, 720}, {1024, 768}, {2560, 1080}};

/// Starts again on a screen of this size, and opens the campaigns from the title.
void OpenTheCampaignsAt(Play& play, int width, int height) {
    // Set ahead of the restart, because the size is taken up by the next start.
    Screen::SetNextSize(width, height);
    play.Restart();
    BootToMenu(play);
    ChooseMode(play, "Campaign");
}

TEST_F(PlayMenuParts, TheCampaignRowsArrowsKeepOffTheCardsOnEveryShapeOfScreen) {
    for (const auto& [width, height] : shapesOfScreen) {
        OpenTheCampaignsAt(*this, width, height);
        CloseAnnouncements(*this);
        // Looks at the row on its first card and again one card on, as the second has a neighbour
        // on both sides.
        for (int page = 0; page < 2; ++page) {
            Run(1s);
            ExpectArrowsClearOfTheCards(*this, Find<ZVUI::UIListHorizontalLayout>("Campaigns/View/CampaignRow/List"),
                                        std::to_string(width));
            Click("ScrollRight");
        }
    }
}

TEST_F(PlayMenuParts, TheMissionRowsArrowsTurnItACardAtATimeWithTheFocusInTheMiddleOnEveryShapeOfScreen) {
    for (const auto& [width, height] : shapesOfScreen) {
        OpenTheCampaignsAt(*this, width, height);
        ChooseCampaign(*this, "The Halcyon Isles");
        Run(1s);
        const auto& row = Find<ZVUI::UIListHorizontalLayout>("Carousel/View/CardRow/List");
        ASSERT_GE(row.Count(), 4);
        const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
        // A failed ASSERT in here leaves only this lambda; the test itself goes on to its next
        // step.
        const auto expectFocusInTheMiddle = [&](int wanted, const std::string& where) {
            ASSERT_EQ(row.SeletedIndex(), wanted) << where;
            const Rect card = row.GetItemAt(wanted)->Get<UiRect>()->ScreenRect();
            EXPECT_NEAR(card.Center().x, Screen::Width() / 2.0f, 1) << where;
            // The card equals its overlap with the screen only if no part of it is cut off.
            EXPECT_EQ(Intersection(card, screen), card) << where;
            ExpectArrowsClearOfTheCards(*this, row, where);
        };
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        expectFocusInTheMiddle(0, size);

        // Held for two seconds, the arrow must still turn a single card, with no repeat.
        PressPointer(PointOn("ScrollRight"));
        Run(2s);
        ReleasePointer();
        Run(1s);
        expectFocusInTheMiddle(1, size + ", held");
        const int last = row.Count() - 1;
        // The last tap goes past the end. With four cards, taps 2, 3 and 4 expect cards 2, 3 and
        // 3.
        for (int tap = 2; tap <= last + 1; ++tap) {
            Click("ScrollRight");
            Run(1s);
            expectFocusInTheMiddle(std::min(tap, last), size + ", tap " + std::to_string(tap));
        }
        // One tap is enough to leave the end, so the tap beyond it was not stored up.
        Click("ScrollLeft");
        Run(1s);
        expectFocusInTheMiddle(last - 1, size + ", back");
    }
}

}  // namespace

}  // namespace talvoran
