#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/presentation/hud/UIScreenPosition.h"

namespace talvoran {

class Airplane;
class Mission;
class Sprite;
class SpriteButton;
class Text;

/// A window that announces something, and closes on a tap once it has been up for a moment.
class NewContentWindow : public Component {
public:
    using WindowAction = Callback;

    std::string msgTitle, msgText;
    Ref<Text> titleTxt, messageTxt;
    Ref<Object> contentObj;
    float waitToActivate = 1;  ///< seconds
    bool autoStart = false;    ///< otherwise its owner calls `OnStart`
    bool ignoreOldUI = false;  ///< has no backdrop on the sprite layers
    UIScreenPosition bgPos, blackoutPos;
    std::string bgTexName;
    float showTime = 0.5f;  ///< seconds in which that backdrop fades in
    Event<> onShow, onHide;

    virtual void OnStart();
    virtual void Show(WindowAction call);
    virtual void ShowElements();
    virtual void CreateUI();
    void HideElements();
    /// Closes it, if it takes taps by now.
    void ButtonAction();
    /// Closes it at any time.
    void Back();

    static void Describe(Type<NewContentWindow>& type);

private:
    void Started() override;
    void Frame() override;
    Routine Activate();

    Ref<SpriteButton> background;
    Ref<Sprite> blackout;
    WindowAction callback;
    bool waiting = false;
};

/// Announces an aircraft, which flies in and then idles.
class NewAirplane : public NewContentWindow {
public:
    Ref<Object> airplaneObj;  ///< with the clips "airplaneArrive" and "airplaneIdle"

    using NewContentWindow::Show;
    void OnStart() override;
    /// Takes the aircraft over.
    void Show(WindowAction call, Airplane& airplane);

    static void Describe(Type<NewAirplane>& type);

private:
    Routine Arrive();

    Ref<Object> displayingPlane;
};

/// Announces a mission, whose picture grows beside the globe.
class NewMission : public NewContentWindow {
public:
    Ref<Object> missionObj, earth;
    float animationDuration = 0;  ///< seconds

    using NewContentWindow::Show;
    void Show(WindowAction call, Mission& mission);

    static void Describe(Type<NewMission>& type);

private:
    Routine GrowMisisonObj();

    std::optional<std::array<Vec3, 2>> fullScales;
};

}  // namespace talvoran
