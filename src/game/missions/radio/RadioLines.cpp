/*
 * Gives scenes four ways to send lines to the radio: after a delay, as a conversation, in rotation
 * from a separate table, or when the player enters a zone. Texts are looked up when a component
 * starts, and the lines then reach AvatarPlayback directly or through a MessageGroup. The
 * conversation advances itself, as its coroutine ends by calling ShowNext, until the index runs
 * past the last line.
 */
#include "game/missions/radio/RadioLines.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Type.h"
#include "engine/system/Log.h"
#include "game/app/StateKeeper.h"
#include "game/localization/Localization.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionManager.h"
#include "game/missions/radio/AvatarPlayback.h"

namespace talvoran {

namespace {

std::string MissionText(const std::string& tag) {
    return MissionManager::Instance()->currentMission->GetLocalizedMsg(tag);
}

}  // namespace

void TimedMessage::Describe(Type<TimedMessage>& type) {
    type.Field<&TimedMessage::message>().Field<&TimedMessage::useGlobalString>().Field<&TimedMessage::time>();
}
TALVORAN_COMPONENT(TimedMessage);

void TimedMessage::Started() {
    message.msg = useGlobalString ? Localization::GlobalStr(message.tag) : MissionText(message.tag);
    StartRoutine("WaitToPlay", WaitToPlay());
}

Routine TimedMessage::WaitToPlay() {
    co_await Seconds(time);
    AvatarPlayback::Instance()->Play(message);
}

void AvatarSequenceMessage::Describe(Type<AvatarSequenceMessage>& type) {
    type.Field<&AvatarSequenceMessage::messages>()
        .Field<&AvatarSequenceMessage::onShow>()
        .Field<&AvatarSequenceMessage::onFinished>()
        .Operation("Show", &AvatarSequenceMessage::Show)
        .Operation("Skip", &AvatarSequenceMessage::Skip)
        .Operation("ShowNext", &AvatarSequenceMessage::ShowNext)
        .Operation("Finished", &AvatarSequenceMessage::Finished);
}
TALVORAN_COMPONENT(AvatarSequenceMessage);

void AvatarSequenceMessage::Started() {
    for (AvtMessage& message : messages) message.msg = MissionText(message.tag);
}

void AvatarSequenceMessage::Show() {
    currIndex = 0;
    StopRoutine("Showing");
    AvatarPlayback::Instance()->StopAll();
    ShowCurrent();
}

void AvatarSequenceMessage::Skip() {
    // The running step has to end first, or it would later advance the index a second time.
    StopRoutine("Showing");
    AvatarPlayback::Instance()->StopAll();
    ShowNext();
}

void AvatarSequenceMessage::ShowNext() {
    ++currIndex;
    ShowCurrent();
}

void AvatarSequenceMessage::ShowCurrent() {
    // With three lines, indexes 0 to 2 play and 3 finishes; an empty list finishes at once.
    if (messages.HasIndex(currIndex))
        StartRoutine("Showing", Showing());
    else
        Finished();
}

Routine AvatarSequenceMessage::Showing() {
    // The radio holds a line for longer than its duration; running ahead of it would get lines dropped.
    while (AvatarPlayback::Instance()->IsLineWaiting()) co_await NextFrame();
    onShow();
    AvatarPlayback::Instance()->Play(messages[currIndex]);
    // Leaves out the radio's lead-in and lead-out, so the next line is normally queued while this
    // one is still up. A line of 4 seconds occupies the radio for 5.2, and onFinished can
    // therefore come before the last line has gone.
    co_await Seconds(messages[currIndex].duration);
    ShowNext();
}

void GroupMessagePlayer::Describe(Type<GroupMessagePlayer>& type) {
    type.Field<&GroupMessagePlayer::localizedStrings>().Field<&GroupMessagePlayer::groupMessage>().Operation(
        "Play", &GroupMessagePlayer::Play);
}
TALVORAN_COMPONENT(GroupMessagePlayer);

void GroupMessagePlayer::Started() {
    // Without a table the lines keep the texts they already have.
    if (!localizedStrings) return Log::Info("Localized Strings file not found.");
    const StringTable texts = CSVReader::ReadAndParse(localizedStrings->text);
    for (AvtMessage& message : groupMessage.messages) {
        const std::string* text = texts.TextOf(message.tag, StateKeeper::Instance().lang);
        // English stands in for a text that the player's language lacks.
        if (!text) text = texts.TextOf(message.tag, Localization::English);
        if (text) message.msg = *text;
    }
}

void PlaybackOnTrigger::Describe(Type<PlaybackOnTrigger>& type) { type.Field<&PlaybackOnTrigger::msg>(); }
TALVORAN_COMPONENT(PlaybackOnTrigger);

void PlaybackOnTrigger::TriggerEntered(Collider& other) {
    if (other.Owner().tag != "Player") return;
    msg.PlayNext();
    // Deactivating the zone's object is what limits it to one use, even if the radio dropped the
    // line.
    Owner().SetActive(false);
}

}  // namespace talvoran
