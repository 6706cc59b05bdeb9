/*
 * Places mission points on the globe from a list of records. A container template is copied into
 * the globe, records without a mission can be filled from a campaign, and one point is then made
 * for each record in the same order. That shared order lets an index into the records serve for
 * the points too. The selector does the same for the current game mode and remembers the container
 * it built, so that its caller can clear it.
 */
#include "game/menus/globe/MInfoContainer.h"

#include <utility>

#include "engine/render/Texture.h"
#include "engine/scene/Type.h"
#include "engine/system/Log.h"
#include "game/app/StateKeeper.h"
#include "game/content/Campaign.h"
#include "game/menus/globe/Button3D.h"
#include "game/menus/globe/MissionInfo.h"
#include "game/menus/globe/RotateDragSphere.h"
#include "game/missions/Mission.h"
#include "game/profile/ContainerPlayers.h"
#include "game/profile/Player.h"

namespace talvoran {

void MInfo::Describe(Type<MInfo>& type) {
    type.Field<&MInfo::place>()
        .Field<&MInfo::transform>()
        .Field<&MInfo::mission>()
        .Field<&MInfo::targetScrnPos>()
        .Field<&MInfo::customDotTexture>()
        .Field<&MInfo::useCustomDotTexture>()
        .Field<&MInfo::optionalMission>()
        .Field<&MInfo::commingSoon>();
}

void MInfoContainer::Describe(Type<MInfoContainer>& type) {
    type.Field<&MInfoContainer::missionInfos>()
        .Field<&MInfoContainer::mInfoPref>()
        .Field<&MInfoContainer::dotScale>()
        .Field<&MInfoContainer::radius>()
        .Operation("SetAllActive", &MInfoContainer::SetAllActive)
        .Operation("Clear", &MInfoContainer::Clear);
}
TALVORAN_COMPONENT(MInfoContainer);

// The local pose is reset after the copy, so the container's origin falls on the globe's centre
// whatever pose the template had. Places are measured from that origin.
MInfoContainer& MInfoContainer::Create(Ref<Object> source, Object& globe) {
    const Ref<Object> copy = Instantiate(source, globe);
    copy->SetLocalPosition({});
    copy->SetLocalRotation({});
    copy->SetLocalScale(Vec3(1));
    return *copy->Get<MInfoContainer>();
}

MInfoContainer& MInfoContainer::Create(Ref<Object> source, const Campaign& campaign, Object& globe) {
    MInfoContainer& container = Create(source, globe);
    // A missing mission is looked up by the record's own index, so the campaign's list must reach
    // at least that far. Records that name a mission keep it.
    for (int i = 0; i < container.missionInfos.Count(); ++i)
        if (!container.missionInfos[i].mission)
            container.missionInfos[i].mission = campaign.GetMissionsList()[i].As<Mission>();
    return container;
}

void MInfoContainer::SetupMI(Ref<RotateDragSphere> earth, Ref<Object> lookTgt, bool dotOnly) {
    // Only forgets the earlier points. Destroying them is the work of Clear, which belongs before
    // a second call.
    mInfos.clear();
    for (const MInfo& record : missionInfos) {
        // Starts from the point at distance radius on the negative z axis and turns it by the two
        // angles. A place of {0, 0} thus stays at (0, 0, -radius) in the container's space.
        const Vec3 place = Owner().PointToWorld(Euler(record.place.x, -record.place.y, 0) * Vec3(0, 0, -radius));
        const Pose pose = record.transform ? record.transform->WorldPose() : Pose{place, {}};
        MissionInfo& point = *Instantiate(mInfoPref, pose.position, pose.rotation, Owner())->Get<MissionInfo>();
        mInfos.push_back(point);
        point.earth = earth;
        // The point gets its own copy, so the dialog position changed below for a dot does not
        // touch the container's record. The copy must be in place before either setup, since both
        // read it.
        point.record = record;
        point.Get<LookAtTarget>()->target = lookTgt;
        if (dotOnly) {
            point.record.targetScrnPos = {25, 60, 0};
            point.SetupDotOnly();
        } else {
            point.Setup();
        }
        point.SetDotScale(dotScale);
    }
}

void MInfoContainer::SetAllActive(bool val) {
    for (const Ref<MissionInfo>& point : mInfos) point->Owner().SetActive(val);
}

void MInfoContainer::Clear() {
    // The list is emptied before the first point is destroyed, so it holds no reference to a point
    // that is going away.
    for (const Ref<MissionInfo>& point : std::exchange(mInfos, {})) point->Owner().Destroy();
}

// Compares mission ids, so each record needs its mission by now. The result is also valid as an
// index into GetInfos once SetupMI has run.
int MInfoContainer::LastMissionIndex() const {
    const int id = ContainerPlayers::CurrentSelected()->LastMissionCurrentCampaign();
    for (int i = 0; i < missionInfos.Count(); ++i)
        if (missionInfos[i].mission->missionID == id) return i;
    return -1;
}

void MInfoSelector::Describe(Type<MInfoSelector>& type) {
    type.Field<&MInfoSelector::parent>()
        .Field<&MInfoSelector::lookAt>()
        .Field<&MInfoSelector::earth>()
        .Field<&MInfoSelector::campaignPoints>()
        .Field<&MInfoSelector::survivalPoints>()
        .Field<&MInfoSelector::freeFlightPoints>();
}
TALVORAN_COMPONENT(MInfoSelector);

List<Ref<MissionInfo>> MInfoSelector::getMInfos() {
    // Reset first, so that a mode without points leaves Built empty instead of naming the
    // container of an earlier call.
    built = {};
    const auto build = [this](const char* mode, Ref<Object> source) -> List<Ref<MissionInfo>> {
        Log::Info(mode);
        if (!source) return {};
        // No campaign is passed, so no missing mission is filled in: the template's records must
        // name theirs themselves.
        MInfoContainer& container = MInfoContainer::Create(source, *parent);
        container.SetupMI(earth, lookAt, false);
        built = container;
        return container.GetInfos();
    };
    switch (StateKeeper::Instance().GameMode()) {
        case StateKeeper::gameMode::CAMPAIGN: return build("CAMPAIGN.", campaignPoints);
        case StateKeeper::gameMode::SURVIVAL: return build("SURVIVAL.", survivalPoints);
        case StateKeeper::gameMode::FREE_FLIGHT: return build("FREE_FLIGHT.", freeFlightPoints);
        default: return {};
    }
}

}  // namespace talvoran
