#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/TextAsset.h"
#include "game/missions/radio/MessageGroup.h"

namespace talvoran {

/// Plays one line some time after it starts.
class TimedMessage : public Component {
public:
    AvtMessage message;
    bool useGlobalString = false;  ///< rather than the mission's own texts
    float time = 0;                ///< seconds

    static void Describe(Type<TimedMessage>& type);

private:
    void Started() override;
    Routine WaitToPlay();
};

/// A conversation from the mission's own texts.
class AvatarSequenceMessage : public Component {
public:
    List<AvtMessage> messages;
    Event<> onShow, onFinished;

    void Show();
    void Skip();
    void ShowNext();
    void Finished() { onFinished(); }

    static void Describe(Type<AvatarSequenceMessage>& type);

private:
    void Started() override;
    void ShowCurrent();
    Routine Showing();

    int currIndex = 0;
};

/// Lines in rotation, from a table of their own. A line that the table lacks keeps the text that it was given.
class GroupMessagePlayer : public Component {
public:
    Asset<TextAsset> localizedStrings;
    MessageGroup groupMessage;

    void Play() { groupMessage.PlayNext(); }

    static void Describe(Type<GroupMessagePlayer>& type);

private:
    void Started() override;
};

/// A zone that plays a line, once, when the player enters it.
class PlaybackOnTrigger : public Component {
public:
    MessageGroup msg;

    static void Describe(Type<PlaybackOnTrigger>& type);

private:
    void Started() override { msg.CreateMessages(); }
    void TriggerEntered(Collider& other) override;
};

}  // namespace talvoran
