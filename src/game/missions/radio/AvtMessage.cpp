#include "game/missions/radio/AvtMessage.h"

#include "engine/scene/Type.h"

namespace talvoran {

void AvtMessage::Describe(Type<AvtMessage>& type) {
    type.Field("tag", &AvtMessage::tag)
        .Field("icon", &AvtMessage::icon)
        .Field("audio", &AvtMessage::audio)
        .Field("duration", &AvtMessage::duration)
        .Field("priorityMsg", &AvtMessage::priorityMsg)
        .Field("warningMsg", &AvtMessage::warningMsg);
}

}  // namespace talvoran
