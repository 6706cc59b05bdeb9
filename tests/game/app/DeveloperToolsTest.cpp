// The developer's tools in a mission: the log on the screen, and the button that takes the land and the sea away.
#include <algorithm>
#include <string>

#include "engine/input/InputEvent.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/canvas/UiRect.h"
#include "game/app/CustomLogger.h"
#include "support/Sortie.h"

namespace talvoran {

namespace {

using PlayDeveloperTools = Sortie;

/// Starts again as a developer, in a mission, and shows the log on the screen.
void OpenTheDevelopersLog(Sortie& play) {
    // Set before Restart, so that the new engine starts with it.
    play.options.developer = true;
    play.Restart();
    TutorialProgress::MarkFinished();
    play.TakeOffInto("missions/FirstStrike");
    play.Tap(Key::F2);
}

TEST_F(PlayDeveloperTools, TheDevelopersLogOnTheScreenGoesBackThroughTheLinesThatHaveRisenOutOfItsFrame) {
    OpenTheDevelopersLog(*this);
    // Enough lines to overfill the frame, as the assertion on `top` makes sure.
    for (int line = 0; line < 80; ++line) Log::Info("line {}", line);
    RunFrames(2);
    const UiRect& lines = Find<UiRect>("Console/Log/Lines");
    const Rect frame = Find<UiRect>("Console/Log/Window").ScreenRect();
    // Measured anew at each call, because the lines move while the frame stays where it is.
    const auto bottom = [&] { return lines.ScreenRect().Min().y; };
    const auto top = [&] { return lines.ScreenRect().Max().y; };
    EXPECT_NEAR(bottom(), frame.Min().y, 1) << "the newest line at the foot of the frame";
    ASSERT_GT(top(), frame.Max().y + 300) << "the first lines out of sight above";

    // The wheel events carry no position, so the pointer is first put in the middle of the frame.
    MovePointer(frame.Min() + frame.Size() / 2.f);
    Send(WheelEvent{3});
    // One notch moves the lines by 60: three back give 180, and one forward leaves 120.
    EXPECT_NEAR(frame.Min().y - bottom(), 180, 1) << "three notches back";
    Send(WheelEvent{-1});
    EXPECT_NEAR(frame.Min().y - bottom(), 120, 1);
    Send(WheelEvent{1000});
    EXPECT_NEAR(top(), frame.Max().y, 1) << "no further than the first line";
    Send(WheelEvent{-1000});
    EXPECT_NEAR(bottom(), frame.Min().y, 1) << "nor past the last";

    // A long run keeps its latest lines, whole.
    for (int line = 0; line < 3000; ++line) Log::Info("later line {}", line);
    const std::string& shown = Find<Text>("Console/Log/Lines").text;
    // Each line ends in a newline, so this counts whole lines. The text must begin at the start of
    // a line too, not in the middle of one that was cut.
    const auto count = std::ranges::count(shown, '\n');
    EXPECT_TRUE(count >= 200 && count <= LogMessage::MaxLines) << count;
    EXPECT_TRUE(shown.starts_with("later line ")) << shown.substr(0, 40);
    EXPECT_TRUE(shown.ends_with("later line 2999\n"));
}

TEST_F(PlayDeveloperTools, TheDevelopersLogGoesBackAndForthWhileItsArrowsAreHeldAndStopsAtItsEnds) {
    OpenTheDevelopersLog(*this);
    RunFrames(2);
    const UiRect& lines = Find<UiRect>("Console/Log/Lines");
    const Rect frame = Find<UiRect>("Console/Log/Window").ScreenRect();
    // How far the log has gone back: 0 with the newest line at the foot of the frame, growing as
    // older lines come down.
    const auto back = [&] { return frame.Min().y - lines.ScreenRect().Min().y; };
    const auto hold = [&](const char* arrow, Duration time) {
        PressPointer(PointOn(arrow));
        Run(time);
        ReleasePointer();
        RunFrames(2);
    };
    ASSERT_LT(lines.ScreenRect().height, frame.height) << "the first lines fit";
    hold("Console/Earlier", 0.5s);
    EXPECT_NEAR(back(), 0, 1) << "while every line fits, the arrows do nothing";

    for (int line = 0; line < 120; ++line) Log::Info("line {}", line);
    RunFrames(2);
    // The part of the text that does not fit, and so the furthest that the log can go back.
    const float range = lines.ScreenRect().height - frame.height;
    ASSERT_GT(range, 600);
    hold("Console/Earlier", 1s);
    const float held = back();
    // The speed follows the length of the log: with a range of 800, one second goes back 200 and
    // half a second forward returns 100. The tolerance is 3 percent of the range.
    EXPECT_NEAR(held, range * 0.25f, range * 0.03f) << "a quarter of the way in a second";
    Run(0.5s);
    EXPECT_EQ(back(), held) << "it stops when let go";
    hold("Console/Later", 0.5s);
    EXPECT_NEAR(back(), held - range * 0.125f, range * 0.03f);
    // At a quarter of the range a second the whole way takes four seconds, so five must run into
    // the end.
    hold("Console/Earlier", 5s);
    EXPECT_NEAR(lines.ScreenRect().Max().y, frame.Max().y, 1) << "no further than the first line";
    hold("Console/Later", 5s);
    EXPECT_NEAR(back(), 0, 1) << "nor past the last";
}

TEST_F(PlayDeveloperTools, OnlyTheDeveloperGetsTheButtonThatTakesTheLandAndSeaAwayAndBringsThemBack) {
    TakeOffInto("missions/CanyonRun");
    // Checked before the developer option is set, so this is what any other player gets.
    EXPECT_FALSE(Object::Find("Land and sea"));

    options.developer = true;
    for (const char* mission : {"CanyonRun", "UnderTheRadar"}) {
        // Each mission gets a fresh start, with the land and the sea shown again.
        Restart();
        TakeOffInto(std::string("missions/") + mission);
        // The developer's console has the log.
        EXPECT_NE(Find<Text>("Console/Log/Lines").text.find("device name: "), std::string::npos) << mission;
        // Looked up while both are still active; the same references then serve after each click.
        const Object &land = Named("Land"), &sea = Named("Sea");
        const Text& label = Find<Text>("Land and sea/Swap/Label");
        Click("Land and sea/Swap");
        EXPECT_FALSE(land.IsActive()) << mission;
        EXPECT_FALSE(sea.IsActive()) << mission;
        // The label names the present state, not what the next click will do.
        EXPECT_EQ(label.text, "Current: Without land");
        Click("Land and sea/Swap");
        EXPECT_TRUE(land.IsActive()) << mission;
        EXPECT_TRUE(sea.IsActive()) << mission;
        EXPECT_EQ(label.text, "Current: Land");
    }
}

}  // namespace

}  // namespace talvoran
