/*
 * Turns a queue of device events into a state that stays put while a frame reads it. `Input::Post`
 * only appends; the hook on the input phase calls `Devices::BeginFrame`, which keeps the old keys
 * for comparison, ages the touches and takes events in order until one has to wait. After that it
 * moves the wheel's two fingers and ramps the key axes. The queries of `Input` then read from the
 * one `Devices`, and a press or release is the difference between its two key sets.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <deque>
#include <set>

#include "engine/Engine.h"
#include "engine/input/Bindings.h"
#include "engine/scene/Phase.h"
#include "engine/system/Log.h"
#include "engine/system/PerRun.h"
#include "engine/system/Screen.h"
#include "engine/system/Time.h"

namespace talvoran {
namespace {

using Keys = std::bitset<size_t(Key::Count)>;

// Fingers of a real screen are not negative, so these numbers cannot meet them. `Land` also relies
// on the wheel's pair lying below the mouse.
constexpr std::int64_t MouseFinger = -1;
constexpr std::array<std::int64_t, 2> PinchFingers = {-2, -3};
constexpr float PinchSpan = 1000;  ///< pixels between the wheel's fingers when they land
constexpr float PinchStep = 10;    ///< pixels by which they part or close in a frame
constexpr float PinchPerNotch = 3 * PinchStep;
constexpr float PinchLimit = 20 * PinchStep;  ///< so that a spun wheel does not zoom on after it has stopped
constexpr float PinchHeight = 100'000;

bool Any(const Keys& keys, const std::vector<Key>& bound) {
    return std::ranges::any_of(bound, [&](Key key) { return keys[size_t(key)]; });
}

/// The names that the game asked for and no binding has, each told once: the game asks for them in every frame.
PerRun<std::set<std::string, std::less<>>> unbound;

/// An input that nothing binds is never held and rests at 0.
template <class Map>
const typename Map::mapped_type& Bound(const Map& bindings, std::string_view name) {
    // Returned by reference, so it has to outlive the call. `RampAxes` does not visit it, so an
    // unknown axis stays at 0.
    static const typename Map::mapped_type none{};
    const auto found = bindings.find(name);
    if (found != bindings.end()) return found->second;
    if (unbound->emplace(name).second) Log::Error("No input is named \"{}\" in the platform settings", name);
    return none;
}

/// Folds queued events into the state that one frame sees.
struct Devices {
    Bindings bindings = Bindings::Load();
    std::deque<InputEvent> queue;
    bool cursorLocked = false;

    Keys keys, keysBefore;
    std::array<float, size_t(PadAxis::Count)> sticks{};
    // How far the keys have pushed each axis. The address can serve as the key because a map's
    // nodes do not move.
    std::map<const AxisBinding*, float> keyAxes;
    Vec3 acceleration{0, -1, 0};
    int tiltSensors = 0;

    std::vector<Touch> touches;
    // Runs parallel to `touches`, so whatever adds or erases in one must do the same in the other.
    std::vector<std::int64_t> fingers;  ///< the device's number for each of `touches`
    std::optional<std::int64_t> pointerFinger;
    Vec2 pointer{}, pointerMovement{};
    bool pointerPressed = false, pointerReleased = false;
    // `pinchLeft` is the signed distance that the wheel's fingers still have to travel,
    // `pinchSpan` how far apart they are now.
    float wheel = 0, pinchLeft = 0, pinchSpan = 0;

    void BeginFrame(float seconds) {
        keysBefore = keys;
        pointerMovement = {};
        pointerPressed = pointerReleased = false;
        wheel = 0;
        AgeTouches();
        // An event that would hide an edge of this frame waits for the next, and with it all that came later.
        while (!queue.empty() && std::visit([this](const auto& event) { return Take(event); }, queue.front()))
            queue.pop_front();
        // This comes after the queue, so that a finger which landed in this frame already stops
        // the pinch.
        Pinch();
        for (Touch& touch : touches) touch.deltaTime = seconds;
        RampAxes(seconds);
    }

    void AgeTouches() {
        // Going backwards, an erased entry does not shift those still to be visited.
        for (size_t i = touches.size(); i-- > 0;) {
            if (touches[i].IsOver()) {
                touches.erase(touches.begin() + i);
                fingers.erase(fingers.begin() + i);
            } else {
                touches[i].phase = TouchPhase::Stationary;
                touches[i].movement = {};
            }
        }
    }

    Touch* TouchOf(std::int64_t finger) {
        const auto found = std::ranges::find(fingers, finger);
        return found == fingers.end() ? nullptr : &touches[found - fingers.begin()];
    }

    bool Take(const KeyEvent& event) {
        if (!Engine::IsDeveloper() && std::ranges::count(bindings.developerKeys, event.key) > 0) return true;
        // The pad's back button and Escape share one state, which is what `BackPressed` reads.
        const size_t key = size_t(event.key == Key::PadBack ? Key::Escape : event.key);
        if (keys[key] == event.down) return true;
        // A key changes once in a frame. If down and up arrive together, down is taken now and up
        // waits, so the key reads as pressed in this frame and released in the next.
        if (keys[key] != keysBefore[key]) return false;
        if (event.key == Key::MouseLeft) {
            const auto action = event.down ? FingerEvent::Action::Down : FingerEvent::Action::Up;
            // The left button is also a finger. If the touch has to wait, the key must not change
            // yet, or the retry would be dropped above as a repeat.
            if (!Take(FingerEvent{MouseFinger, action, pointer})) return false;
        }
        keys[key] = event.down;
        return true;
    }

    bool Take(const FingerEvent& event) {
        Touch* touch = TouchOf(event.finger);
        // A touch shows its first and its last phase for a whole frame. Down, move and up queued
        // together give Began now, then Ended with the movement in the next frame.
        if (touch && (touch->phase == TouchPhase::Began || touch->IsOver())) return false;
        // A move or lift of a finger that is not down is dropped; so a mouse moving with no button
        // held makes no touch.
        if (!touch) {
            if (event.action == FingerEvent::Action::Down) Land(event.finger, event.position);
            return true;
        }
        const Vec2 movement = event.position - touch->position;
        touch->position = event.position;
        touch->movement += movement;
        if (movement != Vec2(0)) touch->phase = TouchPhase::Moved;
        // The mouse is left out because the handler of `MouseMoveEvent` sets the pointer itself,
        // and its movement would count twice.
        if (event.finger == pointerFinger && event.finger != MouseFinger) {
            pointer = event.position;
            pointerMovement += movement;
        }
        if (event.action == FingerEvent::Action::Up) {
            touch->phase = TouchPhase::Ended;
            if (event.finger == pointerFinger) {
                pointerFinger.reset();
                pointerReleased = true;
            }
        }
        return true;
    }

    void Land(std::int64_t finger, Vec2 position) {
        int id = 0;
        while (std::ranges::count(touches, id, &Touch::fingerId) > 0) ++id;
        touches.push_back({.fingerId = id, .position = position});
        fingers.push_back(finger);
        // The wheel's fingers are never the pointer. Nor is a finger that lands beside the pointer
        // or in the frame of its release, so that a release and a press do not share a frame.
        if (finger < MouseFinger || pointerFinger || pointerReleased) return;
        pointerFinger = finger;
        pointer = position;
        pointerPressed = true;
    }

    bool Take(const MouseMoveEvent& event) {
        // While locked, the position stays put and only the reported movement counts.
        const Vec2 position = cursorLocked ? pointer : event.position;
        if (!Take(FingerEvent{MouseFinger, FingerEvent::Action::Move, position})) return false;
        pointer = position;
        pointerMovement += event.movement;
        return true;
    }

    bool Take(const WheelEvent& event) {
        wheel += event.notches;
        pinchLeft = std::clamp(pinchLeft + event.notches * PinchPerNotch, -PinchLimit, PinchLimit);
        return true;
    }

    bool Take(const PadAxisEvent& event) {
        sticks[size_t(event.axis)] = std::clamp(event.value, -1.f, 1.f);
        return true;
    }

    bool Take(const TiltEvent& event) {
        acceleration = event.acceleration;
        return true;
    }

    bool Take(const TiltSensorsEvent& event) {
        tiltSensors = std::max(event.count, 0);
        if (tiltSensors == 0) acceleration = {0, -1, 0};
        return true;
    }

    bool Take(const PadRemovedEvent&) {
        if (keys != keysBefore) return false;
        // Clears everything from `PadA` to the end of the enumeration, so keys that are not on a
        // pad must be listed before it.
        for (size_t key = size_t(Key::PadA); key < keys.size(); ++key) keys[key] = false;
        sticks = {};
        return true;
    }

    bool Take(const FocusLostEvent&) {
        // Waits while this frame has an edge to show, since letting go now would hide it.
        if (keys != keysBefore || std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0) return false;
        keys.reset();
        sticks = {};
        pointerFinger.reset();
        for (Touch& touch : touches)
            if (!touch.IsOver()) touch.phase = TouchPhase::Cancelled;
        return true;
    }

    // Plays the wheel as a gesture over several frames. One notch owes 30 pixels: the fingers land
    // 1000 apart, part to 1010, 1020 and 1030 in the next three frames, and lift in the one after.
    void Pinch() {
        using enum FingerEvent::Action;
        const bool pinching = TouchOf(PinchFingers[0]) != nullptr;
        // Any touch beyond the pair itself ends the pinch, or keeps it from starting.
        const bool disturbed = touches.size() > (pinching ? PinchFingers.size() : 0);
        if (disturbed) pinchLeft = 0;
        if (!pinching && pinchLeft == 0) return;

        const auto action = !pinching ? Down : pinchLeft == 0 ? Up : Move;
        const float step = pinching ? std::clamp(pinchLeft, -PinchStep, PinchStep) : 0;
        pinchLeft -= step;
        pinchSpan = pinching ? std::max(pinchSpan + step, PinchStep) : PinchSpan;
        Take(FingerEvent{PinchFingers[0], action, {-pinchSpan / 2, PinchHeight}});
        Take(FingerEvent{PinchFingers[1], action, {pinchSpan / 2, PinchHeight}});
    }

    void RampAxes(float seconds) {
        for (const auto& [name, axis] : bindings.axes) {
            float& value = keyAxes[&axis];
            const float goal = float(Any(keys, axis.positive)) - float(Any(keys, axis.negative));
            // Going back to 0 or through it is twice as fast: at a ramp of 4, full push takes 0.25
            // seconds and the way back 0.125.
            const float step = axis.ramp * seconds * (value != 0 && value * goal <= 0 ? 2 : 1);
            // Within one step it lands on the goal itself, so it cannot swing past and rests at
            // exactly 0.
            value = std::abs(goal - value) <= step ? goal : value + std::copysign(step, goal - value);
        }
    }

    float Axis(const AxisBinding& axis) {
        float value = keyAxes[&axis];
        if (axis.stick) {
            const float raw = sticks[size_t(*axis.stick)];
            // Stretches the travel outside the dead zone over 0 to 1: with 0.19, a raw 0.595 gives
            // 0.405 / 0.81 = 0.5. Inside the zone the result is not positive, so the keys' value
            // stands.
            const float push = (std::abs(raw) - axis.deadZone) / (1 - axis.deadZone);
            if (push > std::abs(value)) value = std::copysign(push, raw);
        }
        return value + axis.mouse.x * pointerMovement.x + axis.mouse.y * pointerMovement.y;
    }
};

PerRun<Devices> devices;
const PhaseHook takingEvents(
    Phase::Input, [] { devices->BeginFrame(Time::UnscaledDelta()); }, -100);

bool HeldBefore(std::string_view button) { return Any(devices->keysBefore, Bound(devices->bindings.buttons, button)); }

}  // namespace

std::span<const Touch> Input::Touches() { return devices->touches; }

Vec2 Input::PointerPosition() { return devices->pointer; }
bool Input::PointerHeld() { return devices->pointerFinger.has_value(); }
bool Input::PointerPressed() { return devices->pointerPressed; }
bool Input::PointerReleased() { return devices->pointerReleased; }
float Input::Wheel() { return devices->wheel; }

bool Input::Held(Key key) { return devices->keys[size_t(key)]; }
bool Input::Pressed(Key key) { return Held(key) && !devices->keysBefore[size_t(key)]; }
bool Input::Released(Key key) { return !Held(key) && devices->keysBefore[size_t(key)]; }

bool Input::Held(std::string_view button) { return Any(devices->keys, Bound(devices->bindings.buttons, button)); }
// The button counts as a whole: a second of its keys going down while the first is held is no new
// press.
bool Input::Pressed(std::string_view button) { return Held(button) && !HeldBefore(button); }
bool Input::Released(std::string_view button) { return !Held(button) && HeldBefore(button); }
float Input::Axis(std::string_view axis) { return devices->Axis(Bound(devices->bindings.axes, axis)); }

Vec3 Input::Acceleration() { return devices->acceleration; }
bool Input::HasTiltSensor() { return devices->tiltSensors > 0; }

void Input::LockCursor(bool locked) {
    devices->cursorLocked = locked;
    // Mouse moves leave the pointer alone while locked, so it has to be centred here.
    if (locked) devices->pointer = Screen::Size() / 2.f;
}

bool Input::IsCursorLocked() { return devices->cursorLocked; }

void Input::Post(const InputEvent& event) { devices->queue.push_back(event); }
const Bindings& Input::CurrentBindings() { return devices->bindings; }

}  // namespace talvoran
