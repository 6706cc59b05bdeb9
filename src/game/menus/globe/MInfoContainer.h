#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace talvoran {

class Campaign;
class Mission;
class MissionInfo;
class RotateDragSphere;
class Texture;

/// Where a mission lies on the globe, and how its point looks.
struct MInfo {
    Vec2 place;                     ///< degrees north and east
    Ref<Object> transform;          ///< stands in for `place` when set
    Ref<Mission> mission;           ///< if unset, the campaign's mission at the same position
    Vec3 targetScrnPos{38, 50, 0};  ///< where its open dialog takes it, in percent of the screen from the top left
    Asset<Texture> customDotTexture;
    bool useCustomDotTexture = false;
    bool optionalMission = false;
    bool commingSoon = false;  ///< announced, but not to be played

    static void Describe(Type<MInfo>& type);
};

/// A campaign's points on the globe, in the order of its missions.
class MInfoContainer : public Component {
public:
    List<MInfo> missionInfos;
    Ref<Object> mInfoPref;  ///< the template of a point
    float dotScale = 1;
    float radius = 1;  ///< metres from the globe's centre to a `place`

    /// Copies a container's template into the globe.
    static MInfoContainer& Create(Ref<Object> source, Object& globe);
    static MInfoContainer& Create(Ref<Object> source, const Campaign& campaign, Object& globe);

    /// Makes the points. With `dotOnly` they have no dialog and take no touches.
    void SetupMI(Ref<RotateDragSphere> earth, Ref<Object> lookTgt, bool dotOnly);
    void SetAllActive(bool val);
    void Clear();
    const List<Ref<MissionInfo>>& GetInfos() const { return mInfos; }
    /// Of the mission that the current profile chose last in its campaign, or -1.
    int LastMissionIndex() const;

    static void Describe(Type<MInfoContainer>& type);

private:
    List<Ref<MissionInfo>> mInfos;
};

/// Builds the special set of points of the game mode: the globe shows the missions of the modes that are not a
/// campaign's through it.
class MInfoSelector : public Component {
public:
    Ref<Object> parent, lookAt;
    Ref<RotateDragSphere> earth;
    Ref<Object> campaignPoints, survivalPoints, freeFlightPoints;

    /// Landing has none, nor a mode without a template. Each call builds a new container.
    List<Ref<MissionInfo>> getMInfos();
    /// The container that `getMInfos` built last, which its caller clears.
    Ref<MInfoContainer> Built() const { return built; }

    static void Describe(Type<MInfoSelector>& type);

private:
    Ref<MInfoContainer> built;
};

}  // namespace talvoran
