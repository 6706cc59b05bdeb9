// Parts of the shipped scenes that only some builds or some moments show: what the title offers by the store the game
// is sold in, and the developer's log on the screen.
#include <algorithm>

#include "engine/input/InputEvent.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/canvas/UiRect.h"
#include "game/app/CustomLogger.h"
#include "support/Menus.h"
#include "support/Sortie.h"

namespace talvoran {

namespace {

using PlayFinalParts = Sortie;

/// Starts again as a developer, in a mission, and shows the log on the screen.
void OpenTheDevelopersLog(Sortie& play) {
    // The option is set before the restart so that the new start sees it. The tutorial is marked
    // finished before booting into the mission, and the key is pressed after a few frames there.
    play.options.developer = true;
    play.Restart();
    TutorialProgress::MarkFinished();
    play.BootInto("missions/FirstStrike");
    play.RunFrames(3);
    play.Tap(Key::F2);
}

TEST_F(PlayFinalParts, OnlyTheGameThatIsDownloadedDirectlyHasItsOwnButtonToQuitOnTheTitle) {
    BootToMenu(*this);
    ASSERT_TRUE(Named("Title/Menu/Modes/Campaign").IsActive());
    EXPECT_TRUE(Named("Title/Menu/Modes/More/Quit").IsActive());
    Click("Title/Menu/Modes/More/Quit");
    EXPECT_TRUE(Shows("Are you sure?")) << "asks first";

    // Written before the restart, because the game is to come up with this store in place. The
    // first half of the test runs without the file.
    WriteDataFile("platform.json", R"({"store": "Market"})");
    Restart();
    BootToMenu(*this);
    ASSERT_TRUE(Named("Title/Menu/Modes/Campaign").IsActive());
    EXPECT_FALSE(Named("Title/Menu/Modes/More/Quit").IsActive()) << "a phone's store build leaves by the phone";
    EXPECT_TRUE(Named("Title/Menu/Modes/More/Credits").IsActive());
}

TEST_F(PlayFinalParts, TheDevelopersLogOnTheScreenGoesBackThroughTheLinesThatHaveRisenOutOfItsFrame) {
    OpenTheDevelopersLog(*this);
    for (int line = 0; line < 80; ++line) Log::Info("line {}", line);
    RunFrames(2);
    const UiRect& lines = Find<UiRect>("Console/Log/Lines");
    // The frame stands still, so its rectangle is taken once. The lines move behind it, so the two
    // lambdas below measure them afresh at each call.
    const Rect frame = Find<UiRect>("Console/Log/Window").ScreenRect();
    const auto bottom = [&] { return lines.ScreenRect().Min().y; };
    const auto top = [&] { return lines.ScreenRect().Max().y; };
    EXPECT_NEAR(bottom(), frame.Min().y, 1) << "the newest line at the foot of the frame";
    // Makes sure that there is enough to scroll through, since three notches need 180 pixels.
    ASSERT_GT(top(), frame.Max().y + 300) << "the first lines out of sight above";

    MovePointer(frame.Min() + frame.Size() / 2.f);
    Send(WheelEvent{3});
    EXPECT_NEAR(frame.Min().y - bottom(), 180, 1) << "three notches back";
    Send(WheelEvent{-1});
    EXPECT_NEAR(frame.Min().y - bottom(), 120, 1);
    // A thousand notches would go far past either end, so these two steps test the limits.
    Send(WheelEvent{1000});
    EXPECT_NEAR(top(), frame.Max().y, 1) << "no further than the first line";
    Send(WheelEvent{-1000});
    EXPECT_NEAR(bottom(), frame.Min().y, 1) << "nor past the last";

    // A long run keeps its latest lines, whole.
    for (int line = 0; line < 3000; ++line) Log::Info("later line {}", line);
    const std::string& shown = Find<Text>("Console/Log/Lines").text;
    // Every line ends in a newline, so counting newlines counts lines. Old lines must be dropped
    // as a whole, which the check on the beginning of the text confirms.
    const auto count = std::ranges::count(shown, '\n');
    EXPECT_TRUE(count >= 200 && count <= LogMessage::MaxLines) << count;
    EXPECT_TRUE(shown.starts_with("later line ")) << shown.substr(0, 40);
    EXPECT_TRUE(shown.ends_with("later line 2999\n"));
}

TEST_F(PlayFinalParts, TheDevelopersLogGoesBackAndForthWhileItsArrowsAreHeldAndStopsAtItsEnds) {
    OpenTheDevelopersLog(*this);
    RunFrames(2);
    const UiRect& lines = Find<UiRect>("Console/Log/Lines");
    const Rect frame = Find<UiRect>("Console/Log/Window").ScreenRect();
    // How far the view has gone back from the newest line: 0 at the foot of the log, `range` at
    // its first line.
    const auto back = [&] { return frame.Min().y - lines.ScreenRect().Min().y; };
    // The two frames after the release let the last movement settle before anything is measured.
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
    // Just the part that does not fit in the frame can be scrolled through.
    const float range = lines.ScreenRect().height - frame.height;
    ASSERT_GT(range, 600);
    hold("Console/Earlier", 1s);
    const float held = back();
    EXPECT_NEAR(held, range * 0.25f, range * 0.03f) << "a quarter of the way in a second";
    Run(0.5s);
    EXPECT_EQ(back(), held) << "it stops when let go";
    // At a quarter of the range a second, half a second brings it an eighth forward again.
    hold("Console/Later", 0.5s);
    EXPECT_NEAR(back(), held - range * 0.125f, range * 0.03f);
    // The whole range takes about 4 s, so 5 s of holding must run into the end.
    hold("Console/Earlier", 5s);
    EXPECT_NEAR(lines.ScreenRect().Max().y, frame.Max().y, 1) << "no further than the first line";
    hold("Console/Later", 5s);
    EXPECT_NEAR(back(), 0, 1) << "nor past the last";
}

}  // namespace

}  // namespace talvoran
