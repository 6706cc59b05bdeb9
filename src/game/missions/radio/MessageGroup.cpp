/*
 * Fills radio lines with localized text and hands them to the radio in rotation.
 */
#include "game/missions/radio/MessageGroup.h"

#include "engine/scene/Type.h"
#include "game/localization/Localization.h"
#include "game/missions/radio/AvatarPlayback.h"

namespace talvoran {

void MessageGroup::Describe(Type<MessageGroup>& type) { type.Field<&MessageGroup::messages>(); }

void MessageGroup::CreateMessages() {
    for (AvtMessage& message : messages) message.msg = Localization::GlobalStr(message.tag);
}

AvtMessage& MessageGroup::NextMessage() {
    AvtMessage& message = messages[index];
    // Three lines give 0, 1, 2, 0; the list must not be empty here.
    index = (index + 1) % messages.Count();
    return message;
}

void MessageGroup::PlayNext() {
    // The rotation moves on even when the radio drops the line.
    if (!messages.empty()) AvatarPlayback::Instance()->Play(NextMessage());
}

}  // namespace talvoran
