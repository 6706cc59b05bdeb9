/*
 * Plays sprites, immediate GUI and world text through whole frames of a scene, and sets canvas
 * text beside them in the last test. A case builds its scene, acts by clicks, drags or time, and
 * reads back what shows or was counted. Two vertical directions meet here: sprite and GUI
 * rectangles count down from the top of a 1280 by 720 screen, pointer positions and ShownText
 * boxes up from the bottom.
 */
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/ShownText.h"
#include "engine/ui/sprites/SpriteLayer.h"
#include "engine/ui/sprites/SpriteScroller.h"
#include "engine/ui/text/WorldText.h"
#include "support/Play.h"

namespace talvoran {
namespace {

struct PlaySprites : Play {
    PlaySprites() { OpenYaml("[{name: Layer, components: {SpriteLayer: {atlas: art/ui}}}]"); }

    // Each button starts on the same square, 100 to 200 on both axes, so depth and visibility
    // decide which one a touch reaches.
    SpriteButton& AddButton(const std::string& name, int depth = 0) {
        SpriteButton& button = Find<SpriteLayer>().AddButton("Button.png", "ButtonPrimary.png", {100, 100}, depth);
        button.Owner().name = name;
        button.size = {100, 100};
        button.onTouchUpInside.Subscribe([this](Ref<SpriteButton> touched) { log += touched->Owner().name; });
        return button;
    }

    std::string log;
};

TEST_F(PlaySprites, OnlyTheForemostShownButtonTakesATouch) {
    SpriteButton& front = AddButton("F", 1);
    AddButton("B");
    const Vec2 point(150, 720 - 150);
    ClickAt(point);
    // Pressed on the button but released outside it, which adds nothing to the log.
    Drag(point, {600, 100});
    front.hidden = true;
    ClickAt(point);
    Named("Layer").SetActive(false);
    ClickAt(point);
    EXPECT_EQ(log, "FB");
}

TEST_F(PlaySprites, ChildrenFollowTheirParentsPlaceScaleAndFade) {
    SpriteButton& button = AddButton("Parent");
    button.Place(Anchor::BottomRight, {-80, -20});
    button.SetPivot(Anchor::Center);
    // The bottom right corner is (1280 - 80, 720 - 20) = (1200, 700), so the top left is (1100,
    // 600). Moving the pivot must not shift it.
    EXPECT_EQ(button.ScreenRect(), (Rect{1100, 600, 100, 100}));

    SpriteText& text = Find<SpriteLayer>().AddText("Kestrel", {}, 0.5f, Anchor::Center);
    text.parent = button;
    text.PlaceRelative(Anchor::Center, {0.25f, 0});
    button.ScaleTo(Vec2(2), 0.5f, Easing::BounceEaseOut);
    Run(0.6s);
    // A quarter of the doubled width of 200 is 50, and 1150 + 50 = 1200.
    EXPECT_LT(Distance(text.ScreenRect().Center(), Vec2(1200, 650)), 0.01f);
    EXPECT_TRUE(Shows("Kestrel"));
    button.FadeTo(0, 0.1f);
    Run(0.2s);
    EXPECT_FALSE(Shows("Kestrel"));
}

TEST_F(PlaySprites, AScrollerClipsItsButtonsAndADragPressesNone) {
    auto& row = Find<SpriteLayer>().Add<SpriteScroller>("Row", 10.f);
    row.size = {300, 100};
    for (const char* name : {"A", "B", "C", "D", "E"}) row.AddItem(AddButton(name));
    // E spans 440 to 540, beyond the 300 that the row shows.
    EXPECT_THROW(Click("E"), std::exception);

    Drag(PointOn("C"), PointOn("B"), 0.1s);
    Run(1s);
    // Five buttons and four gaps make 540, so the scroll ends at -240, where E fills 200 to 300.
    EXPECT_EQ(row.Scroll(), 300 - 540) << "it coasts to its end";
    Click("E");
    EXPECT_EQ(log, "E");
}

struct Dialog : Component {
    int depth = 0, passes = 0, presses = 0;

    void Gui() override {
        ++passes;
        presses += GuiPen{depth}.Button({100, 100, 200, 50}, "Yes", {});
    }
};

TEST_F(Play, AnImmediateButtonAnswersOncePerClickAndOnlyOnTop) {
    OpenYaml();
    Dialog& top = Object::Create("Top")->Add<Dialog>();
    Dialog& below = Object::Create("Below")->Add<Dialog>();
    // The smaller depth lies in front here; among the sprite buttons above it is the larger.
    top.depth = -1;
    RunFrames(3);
    // Gui runs twice in each of the three frames.
    EXPECT_EQ(top.passes, 6);

    // The point (200, 595) is inside the button, as 720 - 595 = 125 lies between 100 and 150. One
    // drag ends there and one begins there, and neither is a click.
    Drag({0, 0}, {200, 595});
    Drag({200, 595}, {0, 0});
    ClickText("Yes");
    EXPECT_EQ(top.presses, 1);
    EXPECT_EQ(below.presses, 0);
}

TEST_F(Play, WorldTextShowsWhileACameraHasItInView) {
    OpenYaml(R"(
- {name: Eye, tag: MainCamera, components: {Camera: {}}}
- {name: Sign, position: [0, 0, 10], components: {WorldText: {text: Runway 27, alignment: TopLeft, fontSize: 2}}}
)");
    EXPECT_TRUE(Shows("Runway 27"));
    // TopLeft hangs the text to the right of its position and one line below it.
    EXPECT_NEAR(Find<WorldText>().WorldBounds().Min().x, 0, 1e-4);
    EXPECT_NEAR(Find<WorldText>().WorldBounds().Min().y, -2 * fonts::LineHeight, 1e-4);
    Named("Eye").SetEuler({0, 180, 0});
    EXPECT_FALSE(Shows("Runway 27"));
}

struct Caption : Component {
    void Gui() override {
        GuiPen{}.Label({100, 20, 60, 40}, "Wide caption", {{.fontSize = 20, .alignment = Anchor::Top, .wrap = false}});
    }
};

TEST_F(Play, EachKitTellsWhereTheLettersOfItsTextsStandAndWhereTheyWereMeantToStay) {
    OpenYaml(R"(
- {name: Eye, tag: MainCamera, components: {Camera: {fieldOfView: 60}}}
- {name: Sign, position: [0, 0, 10], components: {WorldText: {text: Runway, fontSize: 1}}}
- {name: Layer, components: {SpriteLayer: {}}}
- use: ui/Canvas
  children:
    - {name: Tight, components: {UiRect: {anchor: BottomLeft, position: [10, 10], size: [80, 40]}, Text: {text: A long caption, wrap: false}}}
)");
    SpriteText& sprite = Find<SpriteLayer>().AddText("Two words", {400, 100}, 1, Anchor::TopRight);
    sprite.wrapWidth = 1000;
    Object::Create("Caption")->Add<Caption>();
    RunFrames();

    const ShownText canvas = CanvasTexts().at(0);
    EXPECT_EQ(canvas.box, (Rect{10, 10, 80, 40}));
    EXPECT_GT(canvas.letters.width, 80) << "it neither wraps nor shrinks";
    EXPECT_EQ(canvas.letters.Max().y, 50) << "aligned to its top";

    const ShownText line = SpriteTexts().at(0);
    // The right edge is anchored at 400, so a wrap width of 1000 puts the left one at -600.
    EXPECT_EQ(line.box, (Rect{-600, 720 - 100 - line.letters.height, 1000, line.letters.height}));
    EXPECT_EQ(line.letters.Max().x, 400);

    const ShownText label = ImmediateGuiTexts().at(0);
    EXPECT_EQ(label.box, (Rect{100, 720 - 60, 60, 40}));
    EXPECT_EQ(label.letters.Max().y, 720 - 20) << "aligned to its top";
    EXPECT_NEAR(label.letters.Center().x, 130, 0.01);
    EXPECT_GT(label.letters.width, 60);

    // Centred ahead: at 10 m and 60 degrees, a metre is 62 pixels.
    const ShownText world = WorldTexts().at(0);
    EXPECT_LT(Distance(world.letters.Center(), Vec2(640, 360)), 0.5f);
    // At 10 m the view is 2 * 10 * tan(30°) = 11.547 m high, and 720 / 11.547 = 62.35.
    EXPECT_NEAR(world.letters.height, fonts::LineHeight * 62.35f, 0.5);
    EXPECT_EQ(world.box, world.letters);
}

}  // namespace
}  // namespace talvoran
