/*
 * Registers the authored fields of a radio line; msg and played, which other code sets while
 * running, are left out.
 */
#include "game/missions/radio/AvtMessage.h"

#include "engine/scene/Type.h"

namespace talvoran {

void AvtMessage::Describe(Type<AvtMessage>& type) {
    type.Field<&AvtMessage::tag>()
        .Field<&AvtMessage::icon>()
        .Field<&AvtMessage::audio>()
        .Field<&AvtMessage::duration>()
        .Field<&AvtMessage::priorityMsg>()
        .Field<&AvtMessage::warningMsg>();
}

}  // namespace talvoran
