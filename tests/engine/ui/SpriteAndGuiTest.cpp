#include "engine/ui/ImmediateGui.h"
#include "engine/ui/sprites/SpriteLayer.h"
#include "engine/ui/sprites/SpriteScroller.h"
#include "engine/ui/text/WorldText.h"
#include "support/Play.h"

namespace talvoran {
namespace {

struct PlaySprites : Play {
    PlaySprites() { OpenYaml("[{name: Layer, components: {SpriteLayer: {atlas: art/ui}}}]"); }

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
    EXPECT_EQ(button.ScreenRect(), (Rect{1100, 600, 100, 100}));

    SpriteText& text = Find<SpriteLayer>().AddText("Kestrel", {}, 0.5f, Anchor::Center);
    text.parent = button;
    text.PlaceRelative(Anchor::Center, {0.25f, 0});
    button.ScaleTo(Vec2(2), 0.5f, Easing::BounceEaseOut);
    Run(0.6s);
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
    EXPECT_THROW(Click("E"), std::exception);

    Drag(PointOn("C"), PointOn("B"), 0.1s);
    Run(1s);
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
    top.depth = -1;
    RunFrames(3);
    EXPECT_EQ(top.passes, 6);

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
    EXPECT_NEAR(Find<WorldText>().WorldBounds().Min().x, 0, 1e-4);
    EXPECT_NEAR(Find<WorldText>().WorldBounds().Min().y, -2 * fonts::LineHeight, 1e-4);
    Named("Eye").SetEuler({0, 180, 0});
    EXPECT_FALSE(Shows("Runway 27"));
}

}  // namespace
}  // namespace talvoran
