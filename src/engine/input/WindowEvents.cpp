/*
 * Drains SDL's event queue and splits it in two: news of the window is returned to the caller, and
 * what the player does is translated and posted to `Input`. The first call also starts pad support
 * and looks for an accelerometer, and a change of the cursor lock is passed on to SDL before
 * polling. Little is remembered here: key repeats and repeated trigger reports are posted as they
 * come, and `Input` drops those that change nothing.
 */
#include "engine/input/WindowEvents.h"

#include <SDL.h>

#include <set>
#include <utility>

#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/system/Log.h"
#include "engine/system/PerRun.h"

namespace talvoran {
namespace {

constexpr float TriggerDown = 0.4f, TriggerUp = 0.3f;  ///< apart, so that a half-held trigger does not chatter

/// Keys count by their place, so that the controls are the same on every keyboard layout.
std::optional<Key> KeyAt(SDL_Scancode code) {
    // Works only while both enumerations run in the same order, with the digit 0 after 9. For that
    // digit, SDL's code 39 less 4 for A gives 35, which is `Digit0` after 26 letters and nine
    // digits.
    const auto nth = [code](Key first, SDL_Scancode firstCode) { return Key(int(first) + code - firstCode); };
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_0) return nth(Key::A, SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return nth(Key::F1, SDL_SCANCODE_F1);
    switch (code) {
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_ESCAPE:
        // The back button of an Android device, which thus acts as Escape does.
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_COMMA: return Key::Comma;
        case SDL_SCANCODE_PERIOD: return Key::Period;
        case SDL_SCANCODE_SLASH: return Key::Slash;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_LCTRL: return Key::LeftControl;
        case SDL_SCANCODE_RCTRL: return Key::RightControl;
        case SDL_SCANCODE_LALT: return Key::LeftAlt;
        case SDL_SCANCODE_RALT: return Key::RightAlt;
        default: return std::nullopt;
    }
}

std::optional<Key> MouseKey(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return Key::MouseLeft;
        case SDL_BUTTON_RIGHT: return Key::MouseRight;
        case SDL_BUTTON_MIDDLE: return Key::MouseMiddle;
        default: return std::nullopt;
    }
}

// Spelled out because the orders differ: SDL has a guide button between back and start, and `Key`
// has the triggers before the directions. SDL reports triggers as axes, so they arrive through
// `PostPadAxis`.
std::optional<Key> PadKey(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return Key::PadA;
        case SDL_CONTROLLER_BUTTON_B: return Key::PadB;
        case SDL_CONTROLLER_BUTTON_X: return Key::PadX;
        case SDL_CONTROLLER_BUTTON_Y: return Key::PadY;
        case SDL_CONTROLLER_BUTTON_BACK: return Key::PadBack;
        case SDL_CONTROLLER_BUTTON_START: return Key::PadStart;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return Key::PadLeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return Key::PadRightStick;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return Key::PadLeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return Key::PadRightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::PadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::PadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::PadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::PadRight;
        default: return std::nullopt;
    }
}

// A key or button that has no counterpart in `Key` is dropped here.
void PostKey(std::optional<Key> key, Uint8 state) {
    if (key) Input::Post(KeyEvent{*key, state == SDL_PRESSED});
}

void PostPadAxis(const SDL_ControllerAxisEvent& event) {
    // The lowest raw value, -32768, comes out slightly below -1; `Input` clamps it.
    const float value = float(event.value) / SDL_JOYSTICK_AXIS_MAX;
    const auto trigger = [value](Key key) {
        // Between the two thresholds nothing is posted and the key keeps its state: a trigger at
        // 0.45 goes down, at 0.35 is still down, and at 0.25 comes up.
        if (value > TriggerDown || value < TriggerUp) Input::Post(KeyEvent{key, value > TriggerDown});
    };
    switch (event.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: return Input::Post(PadAxisEvent{PadAxis::LeftX, value});
        // SDL counts down as positive, `PadAxis` up.
        case SDL_CONTROLLER_AXIS_LEFTY: return Input::Post(PadAxisEvent{PadAxis::LeftY, -value});
        case SDL_CONTROLLER_AXIS_RIGHTX: return Input::Post(PadAxisEvent{PadAxis::RightX, value});
        case SDL_CONTROLLER_AXIS_RIGHTY: return Input::Post(PadAxisEvent{PadAxis::RightY, -value});
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return trigger(Key::PadLeftTrigger);
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return trigger(Key::PadRightTrigger);
    }
}

void PostFinger(const SDL_TouchFingerEvent& event, FingerEvent::Action action, const Window& window) {
    // Touches that SDL makes from the mouse would count twice, as the mouse has its own events.
    // Trackpads are left out too, because their fingers do not point at a place on the screen.
    if (event.touchId == SDL_MOUSE_TOUCHID || SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // The mask clears the sign bit, which keeps the number apart from the negative ones that
    // `Input` uses for the mouse and the wheel.
    Input::Post(FingerEvent{event.fingerId & INT64_MAX, action, window.FractionToScreen({event.x, event.y})});
}

/// What reports the tilt: the device's own accelerometer, and the pads whose motion sensor could be switched on.
struct TiltSensors {
    bool device = false;
    std::set<SDL_JoystickID> pads;

    // Tells the whole count, not the change, so `Input` just replaces what it had.
    void Tell() const { Input::Post(TiltSensorsEvent{int(device) + int(pads.size())}); }
};
PerRun<TiltSensors> tiltSensors;

void OpenPad(int index) {
    SDL_GameController* pad = SDL_GameControllerOpen(index);
    // A pad without a usable accelerometer stays open and plays as usual; it is only not counted
    // for tilt.
    if (!pad || !SDL_GameControllerHasSensor(pad, SDL_SENSOR_ACCEL) ||
        SDL_GameControllerSetSensorEnabled(pad, SDL_SENSOR_ACCEL, SDL_TRUE) != 0)
        return;
    // Kept by instance, not by `index`, because the event of a removal names the instance.
    tiltSensors->pads.insert(SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)));
    tiltSensors->Tell();
}

void ClosePad(SDL_JoystickID id) {
    if (auto* pad = SDL_GameControllerFromInstanceID(id)) SDL_GameControllerClose(pad);
    // Only a pad that was counted changes the number of sensors.
    if (tiltSensors->pads.erase(id) > 0) tiltSensors->Tell();
}

/// The sensors report what holds the device up; the game wants the way down.
void PostTilt(const float* data) { Input::Post(TiltEvent{Vec3(data[0], data[1], data[2]) / -SDL_STANDARD_GRAVITY}); }

void PostInput(const SDL_Event& event, const Window& window) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return PostKey(KeyAt(event.key.keysym.scancode), event.key.state);
        case SDL_MOUSEMOTION:
            // SDL also makes mouse events from touches. The finger events already bring those, so
            // they are skipped here and for the buttons below.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            return Input::Post(MouseMoveEvent{window.ToScreen(Vec2(event.motion.x, event.motion.y)),
                                              Vec2(event.motion.xrel, -event.motion.yrel)});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            // The position goes first, because the press lands its touch wherever the pointer is
            // by then. The movement is zero, so that a click does not turn the mouse axes.
            Input::Post(MouseMoveEvent{window.ToScreen(Vec2(event.button.x, event.button.y)), {}});
            return PostKey(MouseKey(event.button.button), event.button.state);
        // The precise value keeps fractions of a notch, as smooth wheels report them.
        case SDL_MOUSEWHEEL: return Input::Post(WheelEvent{event.wheel.preciseY});
        case SDL_FINGERDOWN: return PostFinger(event.tfinger, FingerEvent::Action::Down, window);
        case SDL_FINGERMOTION: return PostFinger(event.tfinger, FingerEvent::Action::Move, window);
        case SDL_FINGERUP: return PostFinger(event.tfinger, FingerEvent::Action::Up, window);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return PostKey(PadKey(event.cbutton.button), event.cbutton.state);
        case SDL_CONTROLLERAXISMOTION: return PostPadAxis(event.caxis);
        case SDL_CONTROLLERDEVICEADDED: return OpenPad(event.cdevice.which);
        // The posted event names no pad, so `Input` lets go of the buttons and sticks of all of
        // them.
        case SDL_CONTROLLERDEVICEREMOVED: ClosePad(event.cdevice.which); return Input::Post(PadRemovedEvent{});
        case SDL_CONTROLLERSENSORUPDATE:
            if (event.csensor.sensor == SDL_SENSOR_ACCEL) PostTilt(event.csensor.data);
            return;
        // Needs no check of its kind, since `OpenDevices` opens no sensor but an accelerometer.
        case SDL_SENSORUPDATE: return PostTilt(event.sensor.data);
    }
}

// Later events overwrite earlier ones: a window minimized and restored within one poll ends up as
// not minimized.
void Note(const SDL_WindowEvent& event, WindowNews& news) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE: news.quit = true; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: news.resized = true; break;
        case SDL_WINDOWEVENT_MINIMIZED: news.minimized = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: news.minimized = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: news.focused = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            news.focused = false;
            // Queued like a key, so it takes effect after the presses that came before it.
            Input::Post(FocusLostEvent{});
            break;
    }
}

/// The pads and the sensor stay open until SDL stops. The game is playable without either. The pads come as events.
void OpenDevices() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Warning("No game pads: {}", SDL_GetError());
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    // Stops at the first accelerometer that opens. The kind is tested first, so other sensors are
    // not opened at all.
    for (int i = 0; i < SDL_NumSensors() && !tiltSensors->device; ++i)
        tiltSensors->device = SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i);
    if (tiltSensors->device) tiltSensors->Tell();
}

PerRun<bool> devicesOpen;
// The lock that SDL was last told of.
PerRun<bool> cursorLocked;

}  // namespace

WindowNews PollWindowEvents(const Window& window) {
    if (!std::exchange(*devicesOpen, true)) OpenDevices();
    // Stores the present wish and compares it with the previous one, so SDL is called only when it
    // changes.
    if (std::exchange(*cursorLocked, Input::IsCursorLocked()) != Input::IsCursorLocked())
        SDL_SetRelativeMouseMode(*cursorLocked ? SDL_TRUE : SDL_FALSE);

    WindowNews news;
    // Runs until the queue is empty, so one call can carry many events. What it posts waits in the
    // queue of `Input` until the input phase.
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: news.quit = true; break;
            case SDL_APP_LOWMEMORY: news.lowMemory = true; break;
            case SDL_WINDOWEVENT: Note(event.window, news); break;
            default: PostInput(event, window);
        }
    }
    return news;
}

}  // namespace talvoran
