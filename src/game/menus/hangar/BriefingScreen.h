#pragma once

#include <string>

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/SceneSingle.h"
#include "game/missions/Mission.h"
#include "game/presentation/input/TouchButton.h"

namespace talvoran {

class Animator;
class FollowTargetLerp;
struct Material;
class MouseOrbitImproved;
class Text;

/// The briefing room: a projector shows the next mission's slides while their messages are typed.
class BriefingScreen : public Component, public SceneSingle<BriefingScreen> {
public:
    enum class States { SHOWING, FLYING, ENTERING, CLOSED };

    Ref<Object> cameraObj;
    Ref<Animator> cameraAnim;  ///< with the clips "briefing_in", "briefing_out" and "briefing_flyby"
    Ref<FollowTargetLerp> followTgt;
    Ref<MouseOrbitImproved> camLook;
    Ref<Object> projectorGroup;
    Asset<Material> projectorMaterial;
    float timeToTurnOn = 0;    ///< seconds
    float msgInterval = 0;     ///< seconds that a slide stays after its message
    float typingInterval = 0;  ///< seconds between characters
    TouchButton skipAllBtn;
    Rect skipAllProp;  ///< percent of the screen, from the right edge
    Ref<Object> canvas;
    Ref<Text> briefMsg;
    Ref<Object> _backButton;  ///< offered only at the first showing
    Event<> onSetup, onShow, onHide, onArrived;

    void ShowSlides();
    /// Cuts the present stage short.
    void SkipAll();
    void Back();
    void Show();
    void Flyby();
    void Arrived();
    void LeaveToHangar();
    /// Whether the slide has a message.
    bool SetSlide(int indx);

    static void Describe(Type<BriefingScreen>& type);

private:
    void Created() override { (void)RegisterOrDestroy(); }
    void Started() override;
    void Gui() override;
    Routine EnterRoom();
    Routine ShowSlidesRot();
    Routine TypeText(std::string msg);
    Routine FlyToHangar();
    Wait PlayClip(std::string_view name);

    List<BriefingMessage> briefingMessages;
    States state = States::SHOWING;
    bool _isFirstShow = true;
};

}  // namespace talvoran
