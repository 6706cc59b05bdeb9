/*
 * Small components that act on where an object is: two check their own object each frame, and one
 * places an object on request.
 */
#include "game/missions/events/PlaceEvents.h"

#include "engine/scene/Type.h"

namespace talvoran {

void DisableOnHeight::Describe(Type<DisableOnHeight>& type) { type.Field<&DisableOnHeight::height>(); }
TALVORAN_COMPONENT(DisableOnHeight);

void DisableOnHeight::Frame() {
    if (Owner().Position().y < height) Owner().SetActive(false);
}

void SetPoisition::Describe(Type<SetPoisition>& type) {
    type.Field<&SetPoisition::target>().Field<&SetPoisition::position>().Operation("SetPosition",
                                                                                   &SetPoisition::SetPosition);
}
TALVORAN_COMPONENT(SetPoisition);

void SetPoisition::SetPosition() {
    // Kept in `target`, so later calls use the same object.
    if (!target) target = Owner();
    target->SetLocalPosition(position);
}

void TransformTracker::Describe(Type<TransformTracker>& type) {
    type.Field<&TransformTracker::Id>().Field<&TransformTracker::OnTransformChanged>();
}
TALVORAN_COMPONENT(TransformTracker);

void TransformTracker::Frame() {
    // Comparing version numbers spares comparing the pose itself.
    if (Owner().PoseVersion() == seenVersion) return;
    OnTransformChanged(Id, Owner());
    // Read again after the handlers, so that a move they make themselves is not reported in the
    // next frame.
    seenVersion = Owner().PoseVersion();
}

}  // namespace talvoran
