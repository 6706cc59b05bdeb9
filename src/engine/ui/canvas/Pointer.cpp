/*
 * Turns touches, the wheel and the mouse into calls on the components under them. In each pointer
 * phase the dispatcher first ends the gestures whose finger is gone, then starts or continues one
 * per touch, and last handles wheel and hover. A gesture picks the receivers of press, click and
 * drag when the finger lands and keeps them, while those of enter and exit are worked out again as
 * it moves. Receivers are found by walking up from the topmost graphic through its parents.
 */
#include "engine/ui/canvas/Pointer.h"

#include <algorithm>
#include <map>

#include "engine/input/Input.h"
#include "engine/scene/Phase.h"
#include "engine/scene/Type.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Control.h"

namespace talvoran {
namespace {

using Handlers = List<Ref<Component>>;

template <class... Handler>
Handlers HandlersOn(const Ref<Object>& object) {
    Handlers found;
    if (!object) return found;
    for (const auto& component : object->Components())
        if (component->IsRunning() && (dynamic_cast<Handler*>(component.get()) || ...)) found.push_back(*component);
    return found;
}

/// Those of the first object that has any, from this one upward.
template <class... Handler>
Handlers NearestHandlers(Ref<Object> object) {
    for (; object; object = object->Parent())
        if (Handlers found = HandlersOn<Handler...>(object); !found.empty()) return found;
    return {};
}

// The handler types share no base, so components are stored and cast again here; a reference that
// yields null fails the cast and is skipped. Whether the component still runs is not asked, which
// lets a hidden one get its release.
template <class Handler>
void Send(const Handlers& handlers, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    for (const Ref<Component>& component : handlers)
        if (auto* handler = dynamic_cast<Handler*>(component.Get()))
            Guard(component.Get(), "a pointer event", [&] { (handler->*method)(event); });
}

Ref<Object> ObjectAt(Vec2 point) {
    const Ref<Graphic> graphic = Canvas::GraphicAt(point);
    return graphic ? Ref<Object>(graphic->Owner()) : nullptr;
}

/// One finger, from its landing to its lifting.
class Gesture {
public:
    explicit Gesture(const Touch& touch) : event{touch.fingerId, touch.position, {}, touch.position} {
        // All receivers are chosen before the first event goes out, since a handler may change
        // what lies under the finger.
        const Ref<Object> under = ObjectAt(touch.position);
        pressed = NearestHandlers<PointerDownHandler, PointerUpHandler, PointerClickHandler>(under);
        clicked = NearestHandlers<PointerClickHandler>(under);
        dragged = NearestHandlers<DragHandler>(under);
        MoveOver(under);
        Send(pressed, &PointerDownHandler::OnPointerDown, event);
    }

    void Follow(const Touch& touch) {
        event.position = touch.position;
        event.movement = touch.movement;
        const Ref<Object> under = ObjectAt(touch.position);
        MoveOver(under);
        // Dragging comes before the end of the touch, so a last movement that passes the threshold
        // still turns the click into a drag.
        if (touch.movement != Vec2(0)) Drag();
        if (touch.phase == TouchPhase::Ended)
            Finish(!dragging && NearestHandlers<PointerClickHandler>(under) == clicked);
        if (touch.phase == TouchPhase::Cancelled) Finish(false);
    }

    // Release, click, end of drag and exit go out in this order. After a drag has taken over the
    // press, the list for the release is empty.
    void Finish(bool click) {
        Send(pressed, &PointerUpHandler::OnPointerUp, event);
        if (click) Send(clicked, &PointerClickHandler::OnPointerClick, event);
        if (dragging) Send(dragged, &DragHandler::OnEndDrag, event);
        MoveOver(nullptr);
    }

private:
    void MoveOver(Ref<Object> object) {
        Handlers over;
        for (; object; object = object->Parent())
            for (const Ref<Component>& handler : HandlersOn<PointerEnterHandler, PointerExitHandler>(object))
                over.push_back(handler);
        // Only the difference between the two lists is sent: going from a button to a slider in
        // the same panel, the button gets an exit, the slider an enter and the panel nothing. A
        // handler that stopped running is missing from the new list, and so gets its exit too.
        Handlers left = entered, reached = over;
        left.RemoveIf([&](const Ref<Component>& handler) { return over.Contains(handler); });
        reached.RemoveIf([&](const Ref<Component>& handler) { return entered.Contains(handler); });
        entered = over;
        Send(left, &PointerExitHandler::OnPointerExit, event);
        Send(reached, &PointerEnterHandler::OnPointerEnter, event);
    }

    void Drag() {
        if (dragged.empty()) return;
        if (!dragging) {
            // What handles both the press and the drag, such as a slider, keeps the press.
            const bool ownPress =
                std::ranges::any_of(dragged, [&](const auto& each) { return pressed.Contains(each); });
            // Measured in a straight line from the landing, not along the path: 6 across and 8 up
            // make 10 and begin the drag.
            if (Distance(event.position, event.pressPosition) < DragThreshold) return;
            dragging = true;
            // Emptying the list along with the early release keeps Finish from sending a second
            // one.
            if (!ownPress) Send(std::exchange(pressed, {}), &PointerUpHandler::OnPointerUp, event);
            Send(dragged, &DragHandler::OnBeginDrag, event);
        }
        Send(dragged, &DragHandler::OnDrag, event);
    }

    PointerEvent event;
    Handlers pressed, clicked, dragged, entered;
    bool dragging = false;
};

struct Dispatcher {
    List<Ref<PointerDispatch>> switches;
    std::map<int, Gesture> gestures;
    Vec2 mouse;
    Ref<Control> hovered;

    void Run() {
        // Switching events off leaves no touches, so every gesture ends without a click. A finger
        // still down when they come back is ignored until it lands again, as gestures start only
        // on Began.
        const bool on = PointerDispatch::IsOn();
        const std::span<const Touch> touches = on ? Input::Touches() : std::span<const Touch>();
        // A finger may have lifted unseen, while the game was suspended or the events were off.
        std::erase_if(gestures, [&](auto& entry) {
            const auto touch = std::ranges::find(touches, entry.first, &Touch::fingerId);
            // Began under a known id means another finger has taken over the number. The old
            // gesture must go first, because emplace would keep it and drop the new one.
            const bool lost = touch == touches.end() || touch->phase == TouchPhase::Began;
            if (lost) gestures.at(entry.first).Finish(false);
            return lost;
        });
        for (const Touch& touch : touches) {
            if (touch.phase == TouchPhase::Began) {
                gestures.emplace(touch.fingerId, touch);
            } else if (const auto gesture = gestures.find(touch.fingerId); gesture != gestures.end()) {
                gesture->second.Follow(touch);
                if (touch.IsOver()) gestures.erase(gesture);
            }
        }
        if (on && Input::Wheel() != 0)
            Send(NearestHandlers<ScrollHandler>(ObjectAt(Input::PointerPosition())), &ScrollHandler::OnScroll,
                 {.position = Input::PointerPosition(), .wheel = Input::Wheel()});
        Hover(on && !Input::IsCursorLocked());
    }

    void Hover(bool on) {
        // The search is skipped while the mouse rests over no control; with one lit it runs each
        // frame, as the control may move away or be hidden.
        if (!hovered && mouse == Input::PointerPosition()) return;
        mouse = Input::PointerPosition();
        const Ref<Object> under = on ? ObjectAt(mouse) : nullptr;
        if (hovered) hovered->SetHovered(false);
        hovered = under ? under->GetInParent<Control>() : nullptr;
        if (hovered) hovered->SetHovered(true);
    }
};

PerRun<Dispatcher> dispatcher;
const PhaseHook dispatching(Phase::Pointer, [] { dispatcher->Run(); });

}  // namespace

bool PointerDispatch::IsOn() {
    auto& switches = dispatcher->switches;
    switches.RemoveIf([](const Ref<PointerDispatch>& each) { return !each; });
    // No switch at all counts as on, and of several one running is enough.
    return switches.empty() || std::ranges::any_of(switches, [](const auto& each) { return each->IsRunning(); });
}

// A switch stays listed while it is disabled; if it left the list then, an empty list would count
// as on.
void PointerDispatch::Created() { dispatcher->switches.push_back(this); }
TALVORAN_COMPONENT(PointerDispatch);

}  // namespace talvoran
