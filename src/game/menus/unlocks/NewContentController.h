#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/system/PerRun.h"

namespace talvoran {

class Airplane;
class Mission;
class NewAirplane;
class NewMission;

/// Finds the aircraft and missions that the current profile has newly unlocked, and announces them one by one.
class NewContentController : public Component {
public:
    Ref<NewMission> missionWindow;
    Ref<NewAirplane> airplaneWindow;

    /// The scene's own, made from the resource "NewContentController" if need be.
    static NewContentController& Instance();
    /// What it finds counts as announced from now on.
    bool ContentUnlocked();
    /// Shows what `ContentUnlocked` found, aircraft first, and then calls back.
    void ShowNewContent(Callback call);
    void ShowAirplane(Airplane& airp, Callback call);

    static void Describe(Type<NewContentController>& type);

private:
    void CheckMissionsUnlocked();
    void CheckAirplaneUnlocked();
    void ShowNextAirplane();
    void ShowNextMission();

    static inline Ref<NewContentController> instance;
    List<Ref<Mission>> missionsUnlocked;
    List<int> newAirplanesUnlocked;  ///< pack indexes
    Callback callback;
};

/// Announces what is new as soon as the player can see its scene.
class NewContentAnnouncer : public Component {
    void Started() override { StartRoutine(Announce()); }
    Routine Announce();
};

/// Tells the player, once in a run of the game, that an extra mission can now be earned.
class AlertExtraContent : public Component {
public:
    int checkAfterThisMission = 0;
    int extraMissionID = 0;

    static void Describe(Type<AlertExtraContent>& type);

private:
    void Started() override;

    static inline PerRun<bool> showedThisTime;
};

/// A developer's aid for trying the windows out.
class NewContentText : public Component {
public:
    void ShowDirectly();
    void EndedWindow();

    static void Describe(Type<NewContentText>& type);

private:
    void Started() override;
};

}  // namespace talvoran
