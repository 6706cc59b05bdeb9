#pragma once

#include "game/missions/radio/AvtMessage.h"

namespace talvoran {

/// Radio lines that are played in rotation.
struct MessageGroup {
    List<AvtMessage> messages;
    int index = 0;

    /// Fills in the lines' texts from the global table.
    void CreateMessages();
    AvtMessage& NextMessage();
    /// Plays the next line, if there are any.
    void PlayNext();

    static void Describe(Type<MessageGroup>& type);
};

}  // namespace talvoran
