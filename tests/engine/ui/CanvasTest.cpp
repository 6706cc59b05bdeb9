/*
 * Runs canvases through layout, pointer input and drawing as a player would meet them. Rectangles
 * are compared in screen pixels with y pointing up, input goes through simulated presses, drags
 * and wheel turns, and drawing is judged by captured frames. The widget tests share one scene that
 * runs with game time stopped, so whatever moves or answers there must not depend on it.
 */
#include "engine/ui/canvas/Canvas.h"

#include <chrono>

#include <fmt/format.h>

#include "engine/render/TextureStorage.h"
#include "engine/render/Window.h"
#include "engine/system/Paths.h"
#include "engine/ui/canvas/Button.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/ScrollView.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/canvas/Toggle.h"
#include "support/Play.h"

namespace talvoran {
namespace {

// Takes part in the pointer events by implementing their handler interfaces and writes down the
// order in which they arrive.
struct Listener : Component,
                  PointerDownHandler,
                  PointerUpHandler,
                  PointerClickHandler,
                  PointerEnterHandler,
                  PointerExitHandler {
    std::string heard;

    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
    // Empties the record as it returns it, so each check sees just the events since the last one.
    std::string Take() { return std::exchange(heard, {}); }
};

// Adds up how far two opposite corners are off, so a wrong position and a wrong size both fail.
// The actual rectangle is printed, as the distance alone would not show what went wrong.
void ExpectRect(const Rect& actual, const Rect& wanted) {
    EXPECT_LT(Distance(actual.Min(), wanted.Min()) + Distance(actual.Max(), wanted.Max()), 0.01f)
        << actual.x << ' ' << actual.y << ' ' << actual.width << ' ' << actual.height;
}

using PlayCanvas = Play;

struct PlayWidgets : Play {
    PlayWidgets() {
        Open("test/Widgets");
        // Menus have to work during a pause; the frame that follows lays the widgets out before a
        // test points at them.
        Time::SetScale(0);
        RunFrames();
    }
};

TEST_F(PlayCanvas, RectanglesFollowAnchorsLayoutsAndTheScreenAndSurviveCopying) {
    // At this size one canvas unit is two pixels: Corner's 100 by 50 units become 200 by 100. Its
    // left edge is 2560 - 20 - 200 = 2340, its lower edge 1920 - 40 - 100 = 1780.
    options.width = 2560;
    options.height = 1920;
    Restart();
    OpenYaml(R"(
- use: ui/Canvas
  children:
    - {name: Corner, components: {UiRect: {anchor: TopRight, position: [-10, -20], size: [100, 50]}}}
    - name: Bar
      components:
        UiRect: {anchor: BottomEdge, size: [0, 60], margins: [40, 0]}
        RowLayout: {padding: 10, spacing: 20, controlWidth: true, controlHeight: true}
      children:
        - {name: Fixed, components: {UiRect: {}, LayoutElement: {preferredSize: [200, -1]}}}
        - {name: Absent, active: false}
        - {name: Rest, components: {UiRect: {}, LayoutElement: {flexible: [1, 0]}}}
)");
    RunFrames(2);
    ExpectRect(Find<UiRect>("Corner").ScreenRect(), {2340, 1780, 200, 100});
    ExpectRect(Find<UiRect>("Fixed").ScreenRect(), {100, 20, 400, 80});
    // Bar is 2400 pixels wide. Less two paddings of 20, Fixed with 400 and one gap of 40, 1920
    // remain for Rest. Absent is inactive and takes neither room nor a gap.
    ExpectRect(Find<UiRect>("Rest").ScreenRect(), {540, 20, 1920, 80});
    ExpectRect(Instantiate(Named("Bar"), Named("Bar").Parent())->Get<UiRect>()->ScreenRect(), {80, 0, 2400, 120});
}

TEST_F(PlayCanvas, AFloorUnderATextsHeightHoldsForShortTextsAndLetsLongOnesGrow) {
    OpenYaml(R"(
- use: ui/Canvas
  children:
    - name: Pane
      components:
        UiRect: {anchor: Center, size: [300, 0]}
        ColumnLayout: {controlWidth: true, controlHeight: true}
        ContentFitter: {height: true}
      children:
        - {name: Words, components: {UiRect: {}, Text: {fontSize: 20}, LayoutElement: {minSize: [-1, 50]}}}
)");
    Text& words = Find<Text>("Words");
    words.text = "Short";
    RunFrames(2);
    // The text alone would need less, so the floor of 50 decides. In `minSize` the -1 sets no
    // minimum for the width.
    EXPECT_EQ(Find<UiRect>("Pane").ScreenRect().height, 50);
    words.text = "Words enough to fill more lines of a narrow pane than a floor of fifty units holds";
    RunFrames(2);
    EXPECT_GT(words.PreferredHeight(), 50);
    // Above the floor the pane must follow the text exactly: the fitter takes the larger of the
    // two and not their sum.
    EXPECT_EQ(Find<UiRect>("Pane").ScreenRect().height, words.PreferredHeight());
}

TEST_F(PlayWidgets, PointerEventsComeInOrderAndNeverFromHovering) {
    Listener& listener = Named("Easy").Add<Listener>();
    const Vec2 on = PointOn("Easy/Box"), off(2, 2);
    // A touch screen has no hovering, so a pointer that merely moves must stay unheard; enter
    // comes with the press and exit after the release.
    MovePointer(on);
    EXPECT_EQ(listener.Take(), "");
    ClickAt(on);
    EXPECT_EQ(listener.Take(), "enter down up click exit ");
    Drag(on, off);
    EXPECT_EQ(listener.Take(), "enter down exit up ");
    // The press began elsewhere, so passing over the widget brings neither down nor click.
    Drag(off, on);
    EXPECT_EQ(listener.Take(), "enter exit ");

    PressPointer(on);
    // Hiding the pressed widget has to deliver exit and up, because whoever acts while it is held
    // would otherwise never learn of the end.
    Named("Easy").SetActive(false);
    ReleasePointer();
    EXPECT_EQ(listener.Take(), "enter down exit up ") << "a held cannon must not stick when its button is hidden";
}

TEST_F(PlayWidgets, AButtonAnswersOnlyWhenItCanBeReached) {
    int clicks = 0;
    for (const char* name : {"Launch", "Locked"}) Find<Button>(name).onClick.Subscribe([&] { ++clicks; });
    // This click reaches a button that does not answer, and the next one finds the dispatch
    // disabled. Neither throws, and neither may count.
    Click("Locked");
    PointerDispatch& dispatch = Object::Create("Events")->Add<PointerDispatch>();
    dispatch.SetEnabled(false);
    Click("Launch");
    dispatch.SetEnabled(true);

    const Ref<Object> scrim = Instantiate(LoadTemplate("ui/Scrim"), Named("Screen"));
    // The scrim lies over the button, so the helpers refuse to click what a player could not
    // reach.
    EXPECT_THROW(Click("Launch"), std::exception);
    EXPECT_THROW(ClickText("Launch"), std::exception);
    EXPECT_THROW(Click("Card9"), std::exception);
    EXPECT_FALSE(Shows("Launched"));
    EXPECT_EQ(clicks, 0);

    // A group faded to nothing no longer catches the pointer, so the button beneath can be reached
    // again.
    scrim->Add<CanvasGroup>().alpha = 0;
    // The button destroys itself within its own click; the counting listener must still have been
    // called exactly once.
    Find<Button>("Launch").onClick.Subscribe([&] { Named("Launch").DestroyNow(); });
    ClickText("Launch");
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Shows("Launched"));
}

TEST_F(PlayWidgets, TogglesAndSlidersNotifyForThePlayerAndForCode) {
    std::string changes;
    // The name is captured by copy, because the loop variable is gone when the listener runs.
    for (const std::string name : {"Easy", "Hard"})
        Find<Toggle>(name).onValueChanged.Subscribe([&, name](bool on) { changes += name + (on ? "+" : "-"); });
    ClickText("Hard");
    ClickText("Hard");
    Find<Toggle>("Easy").SetOn(true);
    // The second click on Hard changes nothing, as one of the group has to stay on. The toggle
    // that goes off is reported before the one that comes on.
    EXPECT_EQ(changes, "Easy-Hard+Hard-Easy+");

    Slider& slider = Find<Slider>();
    std::vector<float> values;
    slider.onValueChanged.Subscribe([&](float value) { values.push_back(value); });
    Drag(PointOn("Volume"), {1200, 0}, 0s);
    slider.SetValue(5);
    slider.SetValue(-5);
    // Pressing the middle gives 0.5 and dragging past the right end gives 1. Setting 5 is clamped
    // to 1, which is no change and so is not reported; -5 is clamped to 0.
    ASSERT_EQ(values.size(), 3u);
    EXPECT_NEAR(values[0], 0.5f, 1e-4);
    EXPECT_EQ(values[1], 1);
    EXPECT_EQ(values[2], 0);
}

TEST_F(PlayWidgets, ADragScrollsInsteadOfClickingThenCoastsAndSpringsBack) {
    ScrollView& view = Find<ScrollView>();
    int clicks = 0;
    Find<Button>("Card3").onClick.Subscribe([&] { ++clicks; });
    EXPECT_FALSE(Shows("Homecoming"));

    const Vec2 card = PointOn("Card3");
    // The press starts on a button, but once the pointer has moved far enough the scroll view
    // takes it over, so the release must not click.
    Drag(card, card + Vec2(0, 120), 0.1s);
    const float released = view.content->position.y;
    EXPECT_EQ(clicks, 0);
    EXPECT_GE(released, 120);
    Run(3s);
    // The coasting runs although the game is paused. Here 0 is the lower end of the content and 1
    // the upper, to which the wheel returns below.
    EXPECT_NEAR(view.NormalizedPosition().y, 0, 1e-3) << "it coasts past the end and comes back to it";
    EXPECT_TRUE(Shows("Homecoming"));

    MovePointer(PointOn("Card9"));
    Send(WheelEvent{100});
    EXPECT_NEAR(view.NormalizedPosition().y, 1, 1e-3);
}

using RenderCanvas = PlayWidgets;

TEST_F(RenderCanvas, DrawsPicturesAndLettersAndMasksThem) {
    // Counts the pixels inside the area that change when the object is hidden. The object stays
    // hidden afterwards, so a call needs one that is still showing.
    const auto pixelsChangedIn = [&](const Rect& area, Object& hidden) {
        const Bitmap with = OffScreenWindow().CaptureFrame();
        hidden.SetActive(false);
        const Bitmap without = OffScreenWindow().CaptureFrame();
        int changed = 0;
        for (size_t i = 0; i < with.rgba.size(); i += 4) {
            // Four bytes make a pixel and the bitmap starts with its top row, so the row is
            // flipped to match screen coordinates.
            const Vec2 point(i / 4 % with.width, with.height - 1 - i / 4 / with.width);
            changed += area.Contains(point) && with.rgba[i] != without.rgba[i];
        }
        return changed;
    };
    for (const char* script : {"Latin", "Cyrillic", "Japanese", "Korean"})
        EXPECT_GT(pixelsChangedIn(Find<UiRect>(script).ScreenRect(), Named(script)), 1000) << script;
    EXPECT_GT(pixelsChangedIn(Find<UiRect>("Card1").ScreenRect(), Named("Card1")), 20'000);
    // Below the view the cards are masked, so hiding them must change nothing there. The 1 keeps a
    // row of pixels clear of the mask's edge.
    EXPECT_EQ(pixelsChangedIn({0, 0, 1280, Find<UiRect>("View").ScreenRect().y - 1}, Named("Cards")), 0);
}

TEST_F(PlayCanvas, APictureIsDecodedWhileItsSceneLoadsAndDrawnFromThatOnItsFirstFrame) {
    Bitmap red{64, 32};
    for (int pixel = 0; pixel < 64 * 32; ++pixel) red.rgba.insert(red.rgba.end(), {255, 0, 0, 255});
    WritePng(Paths::InDataFolder("Red.png"), red);
    // Each Image below gets a file of its own, so that a picture decoded for one cannot pass for
    // another's.
    for (const char* name : {"Red", "Later", "Faded", "Gone"})
        WriteContent(fmt::format("art/{}.png", name), ReadDataFile("Red.png"));
    OffScreenWindow();
    OpenYaml(R"(
- use: ui/Canvas
  children:
    - {name: Shown, components: {UiRect: {anchor: Fill}, Image: {picture: art/Red.png}}}
    - {name: Later, active: false, components: {UiRect: {}, Image: {picture: art/Later.png}}}
    - {name: Gone, components: {UiRect: {}, Image: {picture: art/Gone.png}}}
    - name: Waiting
      components: {CanvasGroup: {alpha: 0}}
      children: [{name: Faded, components: {UiRect: {}, Image: {picture: art/Faded.png}}}]
)");
    // Tells whether decoded data is waiting to be uploaded. It has to be asked before a frame is
    // drawn, since drawing uses that data up.
    const auto ahead = [&](const char* name) { return Find<Image>(name).picture->GetStorage().ahead.valid(); };
    // Held by reference, so the checks after the capture see the state that drawing left behind.
    const Texture::Storage& shown = Find<Image>("Shown").picture->GetStorage();
    ASSERT_TRUE(ahead("Shown")) << "decoded only when drawn";
    EXPECT_TRUE(ahead("Gone"));
    EXPECT_FALSE(ahead("Later")) << "a picture that is not shown waits";
    EXPECT_FALSE(ahead("Faded")) << "a picture under a group faded out would stay decoded until the group shows";
    Find<Image>("Gone").SetEnabled(false);
    EXPECT_FALSE(ahead("Gone")) << "what was decoded for a picture no longer to be drawn is let go";

    const Bitmap frame = OffScreenWindow().CaptureFrame();
    EXPECT_TRUE(shown.uploaded);
    EXPECT_FALSE(shown.ahead.valid()) << "the levels made ahead were not the ones drawn";
    // Shown fills the canvas, so the middle of the frame must be red: channel 0 is high and
    // channel 2, blue, is low.
    EXPECT_GT(frame.At(640, 360)[0], 250);
    EXPECT_LT(frame.At(640, 360)[2], 5);
}

}  // namespace
}  // namespace talvoran
