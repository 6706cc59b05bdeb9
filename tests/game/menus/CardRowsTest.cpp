// The rows of cards on the mission screen, as a finger and the arrows turn them, on every shape of screen.
#include <algorithm>
#include <string>
#include <utility>

#include "engine/system/Screen.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/canvas/UiRect.h"
#include "game/menus/lists/UIListHorizontalLayout.h"
#include "support/Game.h"
#include "support/Menus.h"

namespace talvoran {

namespace {

using PlayCardRows = Game;

TEST_F(PlayCardRows, TheCampaignRowTurnsOneCardAtATimeAndStopsAtItsEnds) {
    BootToMenu(*this);
    ChooseMode(*this, "Campaign");
    CloseAnnouncements(*this);
    Run(1s);
    const auto& row = Find<ZVUI::UIListHorizontalLayout>("Campaigns/View/CampaignRow/List");
    // Also guards the lines below: a row of fewer than two cards would give the string of hidden
    // cards a negative length.
    ASSERT_GE(row.Count(), 3);
    const auto card = [&](int index) -> Object& { return row.GetItemAt(index)->Owner(); };
    // Pixels from the middle of the screen to the middle of the card, negative to the left.
    const auto offCentre = [&](int index) {
        return card(index).Get<UiRect>()->ScreenRect().Center().x - Screen::Width() / 2.0f;
    };
    // One sign per card, in order. With five cards and the focus on the first, this reads ++---,
    // as only the focus and its neighbours are active.
    const auto shown = [&] {
        std::string active;
        for (int index = 0; index < row.Count(); ++index) active += card(index).IsActive() ? '+' : '-';
        return active;
    };
    const Vec2 middle = Screen::Size() / 2.f;
    const std::string rest(row.Count() - 2, '-');
    EXPECT_EQ(row.SeletedIndex(), 0);
    EXPECT_EQ(shown(), "++" + rest);
    // Eight tenths of half the width, which is 512 pixels on a screen 1280 wide. Dragging right
    // asks for the card before the first.
    Drag(middle, middle + Vec2(middle.x * 0.8f, 0));
    Run(1s);
    EXPECT_EQ(row.SeletedIndex(), 0) << "nothing comes before the first";
    EXPECT_NEAR(offCentre(0), 0, 1);

    Click("ScrollRight");
    RunFrames(3);
    EXPECT_EQ(row.SeletedIndex(), 1);
    // The place where the list wants the card to rest. Three frames into the slide the card must
    // still be well to the right of it, and a second later exactly on it.
    const Vec2 resting = row.GetItemAt(2)->listPosition;
    EXPECT_GT(card(2).Get<UiRect>()->position.x, resting.x + 30) << "the new neighbour comes in from its side";
    Run(1s);
    EXPECT_EQ(card(2).Get<UiRect>()->position, resting);
    EXPECT_NEAR(offCentre(1), 0, 1);
    EXPECT_EQ(shown().substr(0, 3), "+++");

    // More drags than are needed from the second card, so the surplus ones push against the end.
    // With five cards three would do, and six are made.
    for (int drag = 0; drag < row.Count() + 1; ++drag) {
        Drag(middle, middle - Vec2(middle.x * 0.8f, 0));
        Run(1s);
    }
    const int last = row.Count() - 1;
    EXPECT_EQ(row.SeletedIndex(), last);
    EXPECT_NEAR(offCentre(last), 0, 1) << "and the last card stays in the middle";
    EXPECT_EQ(shown(), rest + "++");
}

TEST_F(PlayCardRows, AFingerThatTakesHoldOfTheSlidingRowStopsItAndCarriesItFromWhereItStands) {
    BootToMenu(*this);
    ChooseMode(*this, "Campaign");
    ChooseCampaign(*this, "The Halcyon Isles");
    Run(1s);
    const UiRect& cards = Find<UiRect>("Carousel/View/CardRow/List/Cards");
    const auto left = [&] { return cards.ScreenRect().Min().x; };
    const float resting = left();
    Click("ScrollRight");
    // Few enough frames that the slide is still under way when the finger comes down.
    RunFrames(3);
    const Vec2 grip = PointOn("Carousel/View/CardRow/List");
    PressPointer(grip);
    MovePointer(grip + Vec2(20, 0));
    RunFrames(1);
    // Taken after the first 20 pixels, so movement spent on recognising the drag does not count.
    // From here the row must follow the finger pixel for pixel.
    const float taken = left();
    ASSERT_LT(taken, resting - 5) << "the slide had begun";
    for (int step = 1; step <= 4; ++step) {
        MovePointer(grip + Vec2(20 + 10 * step, 0));
        RunFrames(1);
        EXPECT_NEAR(left(), taken + 10 * step, 1) << "the row goes with the finger, not on towards the next card";
    }
    Run(0.5s);
    EXPECT_NEAR(left(), taken + 40, 1) << "and stays under it while it is held";
    ReleasePointer();
    Run(1s);
    // The arrow had sent the row towards the second card, but the finger pulled right, so the
    // first card is where it settles.
    EXPECT_NEAR(left(), resting, 1) << "the release slides the row back to the card it was dragged towards";
}

/// Neither arrow of the row stands on a card that shows.
void ExpectArrowsClearOfTheCards(Play& play, const ZVUI::UIListHorizontalLayout& row, const std::string& where) {
    for (const char* arrow : {"ScrollLeft", "ScrollRight"})
        for (int index = 0; index < row.Count(); ++index) {
            const Object& card = row.GetItemAt(index)->Owner();
            // A hidden card still has its place in the row, where an arrow may lie over it without
            // harm.
            if (!card.IsActive()) continue;
            const Rect both = Intersection(play.Find<UiRect>(arrow).ScreenRect(), card.Get<UiRect>()->ScreenRect());
            // One side without extent is enough to be clear, so edges that merely touch pass.
            EXPECT_TRUE(both.width <= 0 || both.height <= 0) << arrow << " on card " << index << " at " << where;
        }
}

// Wide, nearly square and very wide: 16:9, 4:3 and 64:27.
const std::pair<int, int> shapesOfScreen[] = {{1280, 720}, {1024, 768}, {2560, 1080}};

/// Starts again on a screen of this size, and opens the campaigns from the title.
void OpenTheCampaignsAt(Play& play, int width, int height) {
    // Set before the restart, because the size applies to the next start and not to the screen
    // that is open.
    Screen::SetNextSize(width, height);
    play.Restart();
    BootToMenu(play);
    ChooseMode(play, "Campaign");
}

TEST_F(PlayCardRows, TheCampaignRowsArrowsKeepOffTheCardsOnEveryShapeOfScreen) {
    for (const auto& [width, height] : shapesOfScreen) {
        OpenTheCampaignsAt(*this, width, height);
        CloseAnnouncements(*this);
        // The first pass sees the first card in focus with a neighbour on one side only, the
        // second pass a card with neighbours on both sides.
        for (int page = 0; page < 2; ++page) {
            Run(1s);
            ExpectArrowsClearOfTheCards(*this, Find<ZVUI::UIListHorizontalLayout>("Campaigns/View/CampaignRow/List"),
                                        std::to_string(width));
            Click("ScrollRight");
        }
    }
}

TEST_F(PlayCardRows, TheMissionRowsArrowsTurnItACardAtATimeWithTheFocusInTheMiddleOnEveryShapeOfScreen) {
    for (const auto& [width, height] : shapesOfScreen) {
        OpenTheCampaignsAt(*this, width, height);
        ChooseCampaign(*this, "The Halcyon Isles");
        Run(1s);
        const auto& row = Find<ZVUI::UIListHorizontalLayout>("Carousel/View/CardRow/List");
        ASSERT_GE(row.Count(), 4);
        const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
        const auto expectFocusInTheMiddle = [&](int wanted, const std::string& where) {
            // A failed ASSERT leaves only this lambda. The remaining checks for this step are
            // skipped, while the test itself goes on.
            ASSERT_EQ(row.SeletedIndex(), wanted) << where;
            const Rect card = row.GetItemAt(wanted)->Get<UiRect>()->ScreenRect();
            EXPECT_NEAR(card.Center().x, Screen::Width() / 2.0f, 1) << where;
            // The part of the card on the screen equals the whole card, so no edge is cut off.
            EXPECT_EQ(Intersection(card, screen), card) << where;
            ExpectArrowsClearOfTheCards(*this, row, where);
        };
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        expectFocusInTheMiddle(0, size);

        // Holding the arrow for two seconds still turns one card, not several.
        PressPointer(PointOn("ScrollRight"));
        Run(2s);
        ReleasePointer();
        Run(1s);
        expectFocusInTheMiddle(1, size + ", held");
        const int last = row.Count() - 1;
        // Goes one tap past the end. With four cards the taps 2, 3 and 4 must give the cards 2, 3
        // and 3.
        for (int tap = 2; tap <= last + 1; ++tap) {
            Click("ScrollRight");
            Run(1s);
            expectFocusInTheMiddle(std::min(tap, last), size + ", tap " + std::to_string(tap));
        }
        // One step back must suffice: the surplus tap at the end may not have been counted.
        Click("ScrollLeft");
        Run(1s);
        expectFocusInTheMiddle(last - 1, size + ", back");
    }
}

}  // namespace

}  // namespace talvoran
