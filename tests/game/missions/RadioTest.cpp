// The pilot's radio: one line at a time, priority cutting in, and the calls that would repeat too often.
#include <string>

#include "game/missions/radio/AvatarPlayback.h"
#include "game/missions/radio/PilotMessages.h"
#include "game/missions/radio/RadioLines.h"
#include "support/Arena.h"

namespace talvoran {

namespace {

using PlayRadio = Arena;

// The short duration lets a test step past a line in a few seconds.
AvtMessage Line(const std::string& text, bool priority = false) {
    return {.msg = text, .duration = 1, .priorityMsg = priority};
}

// An empty string stands for silence, and the message is read only while one is displaying.
std::string OnAir() {
    const AvatarPlayback& radio = *AvatarPlayback::Instance();
    return radio.displaying ? radio.displayingMsg->msg : "";
}

TEST_F(PlayRadio, OneLineWaitsAndPriorityCutsIn) {
    Enter();
    AvatarPlayback& radio = *AvatarPlayback::Instance();
    // Nothing runs between the three calls, so the first goes on air, the second waits and the
    // third finds the waiting place taken.
    for (AvtMessage line : {Line("first"), Line("second"), Line("dropped")}) radio.Play(line);
    Run(2.1s);
    EXPECT_TRUE(Shows("first"));
    Run(0.3s);
    EXPECT_EQ(OnAir(), "second");

    // The first urgent line replaces "second" at once, before time moves on. The other has the
    // same priority, so it waits its turn instead of cutting in.
    for (AvtMessage line : {Line("urgent", true), Line("also urgent", true)}) radio.Play(line);
    EXPECT_EQ(OnAir(), "urgent");
    Run(2.4s);
    EXPECT_EQ(OnAir(), "also urgent");
    Run(2.8s);
    EXPECT_EQ(OnAir(), "");
    EXPECT_FALSE(Shows("urgent"));
}

TEST_F(PlayRadio, MissilesAreCalledOutOnceInFifteenSeconds) {
    Enter();
    List<std::string> heard;
    AvatarPlayback::Instance()->onShow.Subscribe(
        [&] { heard.push_back(AvatarPlayback::Instance()->displayingMsg->tag); });
    // The calls come at 0, 4, 8, 12 and 16 seconds. Those at 4, 8 and 12 fall within fifteen
    // seconds of the first, so two are heard.
    for (int i = 0; i < 5; ++i) {
        PilotMessages::PlayMessage(PilotMessages::Message::INCOMING_MISSILE);
        Run(4s);
    }
    EXPECT_EQ(heard, List<std::string>({"RADIO_INCOMING_1", "RADIO_INCOMING_2"}));
}

TEST_F(PlayRadio, AConversationOfShortLinesLosesNone) {
    Enter("{components: {AvatarSequenceMessage: {}}}");
    AvatarSequenceMessage& talk = Find<AvatarSequenceMessage>();
    talk.messages = {Line("a"), Line("b"), Line("c"), Line("d")};
    std::string heard;
    AvatarPlayback::Instance()->onShow.Subscribe([&] { heard += AvatarPlayback::Instance()->displayingMsg->msg; });
    talk.Show();
    Run(10s);
    EXPECT_EQ(heard, "abcd");
}

}  // namespace

}  // namespace talvoran
