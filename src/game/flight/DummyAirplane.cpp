/*
 * Puts a copy of a catalogue aircraft under this object and switches its boost, trail and landing
 * gear on request. Instantiate chooses the id and InstantiateByID makes and dresses the copy. The
 * methods for boost, trail and gear act on that copy, so one has to be made first.
 */
#include "game/flight/DummyAirplane.h"

#include "engine/scene/Type.h"
#include "game/app/StateKeeper.h"
#include "game/core/Seam.h"
#include "game/flight/MissionInFlight.h"
#include "game/flight/PlaneManager.h"
#include "game/profile/ContainerPlayers.h"
#include "game/profile/Player.h"

namespace talvoran {

void DummyAirplane::Describe(Type<DummyAirplane>& type) {
    type.Field<&DummyAirplane::usePlayerSelected>()
        .Field<&DummyAirplane::instantiateAtStart>()
        .Field<&DummyAirplane::useIDIfFirstTime>()
        .Field<&DummyAirplane::activateBoost>()
        .Field<&DummyAirplane::useTemplateOffset>()
        .Field<&DummyAirplane::showLandingGears>()
        .Field<&DummyAirplane::animateLandingGears>()
        .Field<&DummyAirplane::landingGearsAnimTime>()
        .Min(0)
        .Field<&DummyAirplane::customPlaneId>()
        .Field<&DummyAirplane::positionOffset>()
        .Field<&DummyAirplane::rotationOffset>()
        .Operation("Instantiate", &DummyAirplane::Instantiate)
        .Operation("InstantiateByID", &DummyAirplane::InstantiateByID)
        .Operation("ShowAnimatedLandingGears", &DummyAirplane::ShowAnimatedLandingGears)
        .Operation("SetTransformAndParent", &DummyAirplane::SetTransformAndParent)
        .Operation("ShowBoost", &DummyAirplane::ShowBoost)
        .Operation("ShowTrail", &DummyAirplane::ShowTrail);
}
TALVORAN_COMPONENT(DummyAirplane);

void DummyAirplane::Started() {
    // Has to come before Instantiate, which reads the flag. The change stays, so later calls of
    // Instantiate use customPlaneId as well.
    if (useIDIfFirstTime && Seam<MissionInFlight>::Get().IsPlayerFirstTime()) usePlayerSelected = false;
    if (instantiateAtStart) Instantiate();
}

void DummyAirplane::Instantiate() {
    if (!usePlayerSelected) return InstantiateByID(customPlaneId);
    const auto profile = ContainerPlayers::CurrentSelected();
    // Without a selected profile the aircraft comes from freeAirplane in the settings.
    InstantiateByID(profile ? profile->airplaneIDSelected : StateKeeper::Instance().freeAirplane);
}

void DummyAirplane::InstantiateByID(int id) {
    const PlaneManager& catalogue = *PlaneManager::Instance();
    Vec3 templatePosition;
    // A negative answer from CheckIDExists means an unknown id. The replacement is not checked
    // again, so customPlaneId has to be in the catalogue.
    airplane =
        catalogue.InstantiateCopyNoRotation(catalogue.CheckIDExists(id) < 0 ? customPlaneId : id, templatePosition);
    Object& model = airplane->Owner();
    model.SetParent(Owner(), false);
    // A template position of (0, 1, 0) and an offset of (0, 0, 2) put the model at (0, 1, 2), or
    // at (0, 0, 2) without the template.
    model.SetLocalPosition(useTemplateOffset ? templatePosition + positionOffset : positionOffset);
    model.SetLocalEuler(rotationOffset);
    if (activateBoost) airplane->StartBoost();
    airplane->ShowLandingGears(showLandingGears);
    if (showLandingGears && animateLandingGears) ShowAnimatedLandingGears();
}

void DummyAirplane::ShowAnimatedLandingGears() { airplane->ShowLandingGearsAnimated(landingGearsAnimTime); }

// Makes this object a sibling of the reference, not its child. The world position and rotation are
// set after the change of parent, so that change cannot shift them.
void DummyAirplane::SetTransformAndParent(Ref<Object> reference) {
    Owner().SetParent(reference->Parent());
    Owner().SetPosition(reference->Position());
    Owner().SetRotation(reference->Rotation());
}

void DummyAirplane::ShowBoost(bool show) { show ? airplane->StartBoost() : airplane->EndBoost(); }

void DummyAirplane::ShowTrail(bool show) { show ? airplane->TrailOn() : airplane->TrailOff(); }

}  // namespace talvoran
