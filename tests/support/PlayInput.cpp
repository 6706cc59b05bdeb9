// The fixture's hands and eyes.

#include <algorithm>
#include <ranges>

#include "engine/input/Bindings.h"
#include "engine/input/Input.h"
#include "engine/system/Screen.h"
#include "engine/ui/ShownText.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Control.h"
#include "engine/ui/sprites/SpriteLayer.h"
#include "support/Play.h"

namespace talvoran {
namespace {

// The order matters to ClickText, which searches from the back and so tries the immediate GUI
// first and the world last.
std::vector<ShownText> AllTexts() {
    std::vector<ShownText> texts;
    for (const auto& kit : {WorldTexts(), SpriteTexts(), CanvasTexts(), ImmediateGuiTexts()})
        texts.insert(texts.end(), kit.begin(), kit.end());
    return texts;
}

std::string Listed(const std::vector<ShownText>& texts) {
    std::string list = "the screen shows:";
    for (const ShownText& shown : texts) list += " \"" + shown.text + '"';
    return list;
}

/// Whether a press on the words reaches what they stand on.
bool IsReachable(const ShownText& shown) {
    if (!shown.object) return true;
    const Ref<Graphic> hit = Canvas::GraphicAt(shown.center);
    // Words that are not a canvas graphic are reached unless a canvas graphic lies over them; a
    // fully transparent one does not count.
    if (!shown.object->Get<Graphic>()) return !hit || hit->ShownColor().a == 0;
    if (!hit) return false;
    const Ref<Control> control = shown.object->GetInParent<Control>();
    // On a control, a hit on any part of it will do. Elsewhere the hit must be the words' own
    // graphic or something that they sit in.
    return control ? hit->Owner().IsWithin(control->Owner()) : shown.object->IsWithin(hit->Owner());
}

}  // namespace

void Play::Send(const InputEvent& event) {
    Input::Post(event);
    RunFrames();
}

void Play::Hold(Key key, Duration time) {
    Press(key);
    // Press has already run one frame. Half a second at 60 frames is that one and 29 more. A time
    // of zero comes to -1, for which no frame runs, so a tap is down for a single frame.
    Run(time - Duration(frameTime));
    Release(key);
}

Key Play::KeyOf(const std::string& button) {
    const auto& buttons = Input::CurrentBindings().buttons;
    if (!buttons.contains(button)) throw std::runtime_error("there is no button \"" + button + '"');
    // A button with no key bound to it throws here as well.
    return buttons.at(button).at(0);
}

void Play::Steer(Vec2 axes) {
    PostSteering(axes);
    RunFrames();
}

void Play::PostSteering(Vec2 axes) {
    for (const auto& [name, value] : {std::pair("Horizontal", axes.x), std::pair("Vertical", axes.y)}) {
        const AxisBinding& axis = Input::CurrentBindings().axes.at(name);
        // Puts the value beyond the dead zone: with a dead zone of 0.2, an axis of 0.5 needs a
        // push of 0.6. Zero is kept apart because it would otherwise become a push to the edge of
        // the zone.
        const float push = value == 0 ? 0 : std::copysign(Lerp(axis.deadZone, 1, std::abs(value)), value);
        Input::Post(PadAxisEvent{axis.stick.value(), push});
    }
}

void Play::MovePointer(Vec2 point) { Send(MouseMoveEvent{point, point - Input::PointerPosition()}); }

void Play::PressPointer(Vec2 point) {
    // Posted without a frame of its own, so that the game sees the pointer arrive and go down in
    // the same frame.
    Input::Post(MouseMoveEvent{point, {}});
    Press(Key::MouseLeft);
}

void Play::ClickAt(Vec2 point) {
    PressPointer(point);
    ReleasePointer();
}

void Play::Drag(Vec2 from, Vec2 to, Duration time) {
    PressPointer(from);
    // The default quarter of a second makes 15 moves at 60 frames. There is at least one, so even
    // a drag that takes no time reaches its end before the release.
    const int steps = std::max(RoundToInt(time.count() / frameTime), 1);
    for (int step = 1; step <= steps; ++step) MovePointer(Lerp(from, to, float(step) / float(steps)));
    ReleasePointer();
}

Vec2 Play::PointOn(const std::string& objectName) {
    Object& object = Named(objectName);
    const auto failure = [&](const std::string& why) { return std::runtime_error('"' + object.Path() + "\" " + why); };
    const Rect screen = RectBetween({}, Screen::Size());

    if (const Ref<SpriteButton> button = object.Get<SpriteButton>()) {
        const Vec2 point = button->ToScreen().Apply(button->size / 2.f);
        const Ref<Graphic> cover = Canvas::GraphicAt(point);
        // The middle of the button must be on the screen, belong to this button among the sprites,
        // and have no visible canvas graphic over it.
        if (!screen.Contains(point) || SpriteLayer::ButtonAt(point) != button || (cover && cover->ShownColor().a > 0))
            throw failure("is hidden or covered");
        return point;
    }

    // Keeps what the last try hit, so that the failure can name what is in the way.
    Ref<Graphic> cover;
    for (const Canvas::Item& item : Canvas::AllItems()) {
        if (!item.graphic->Owner().IsWithin(object) || !item.graphic->takesPointer) continue;
        // The part that can be seen, within both the screen and the item's clip. Of a button from
        // -40 to 60 across, 0 to 60 is left, and the press goes to 30 rather than to the button's
        // own middle at 10.
        const Rect seen = Intersection(Intersection(item.placement.ScreenRect(), screen), item.clip.value_or(screen));
        if (seen.width <= 0 || seen.height <= 0) continue;
        cover = Canvas::GraphicAt(seen.Center());
        // A hit on a child counts too, such as the label of a button.
        if (cover && cover->Owner().IsWithin(object)) return seen.Center();
    }
    throw failure(cover ? "is covered by \"" + cover->Owner().Path() + '"' : "is hidden, or takes no pointer");
}

void Play::ClickText(const std::string& text) {
    const std::vector<ShownText> texts = AllTexts();
    // Where the same words stand more than once, the last that can be reached is taken.
    for (auto shown = texts.rbegin(); shown != texts.rend(); ++shown)
        if (shown->text == text && IsReachable(*shown)) return ClickAt(shown->center);
    throw std::runtime_error("the text \"" + text + "\" is hidden or covered; " + Listed(texts));
}

std::vector<Vec2> Play::PressablePoints() {
    std::vector<Vec2> points;
    const Rect screen = RectBetween({}, Screen::Size());
    for (const Canvas::Item& item : Canvas::AllItems()) {
        if (!item.takesPointer || !item.graphic->takesPointer || !item.graphic->Owner().GetInParent<Control>())
            continue;
        const Rect seen = Intersection(Intersection(item.placement.ScreenRect(), screen), item.clip.value_or(screen));
        // Stricter than PointOn: the hit must be this very graphic, so one that lies under
        // another, even under its own label, adds no point.
        if (seen.width > 0 && seen.height > 0 && Canvas::GraphicAt(seen.Center()).Get() == item.graphic)
            points.push_back(seen.Center());
    }
    for (const Ref<SpriteNode>& node : SpriteLayer::AllShown()) {
        const Ref<SpriteButton> button = node.As<SpriteButton>();
        if (!button) continue;
        const Vec2 point = button->ToScreen().Apply(button->size / 2.f);
        const Ref<Graphic> cover = Canvas::GraphicAt(point);
        // The same test as in PointOn, but a covered button is passed over instead of throwing.
        if (screen.Contains(point) && SpriteLayer::ButtonAt(point) == button && !(cover && cover->ShownColor().a > 0))
            points.push_back(point);
    }
    // These are added without a check for what may lie over them.
    for (const ShownText& shown : ImmediateGuiTexts()) points.push_back(shown.center);
    return points;
}

testing::AssertionResult Play::Shows(const std::string& text) {
    const std::vector<ShownText> texts = AllTexts();
    const auto contains = [&](const ShownText& shown) { return shown.text.find(text) != std::string::npos; };
    // Matches part of a text, while ClickText wants the whole of it.
    return testing::AssertionResult(std::ranges::any_of(texts, contains)) << Listed(texts);
}

}  // namespace talvoran
