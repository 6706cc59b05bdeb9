/*
 * Walks the object tree of a canvas into a flat list of items, back to front, with the placement,
 * clip, alpha and pointer flag that a graphic inherits. Painting goes through the list forwards,
 * the search for the graphic under the pointer goes backwards, and CanvasTexts reads it for
 * visible text, so the three agree on what is masked and faded. Canvases enter a shared list in
 * Enabled and leave it in Disabled.
 */
#include "engine/ui/canvas/Canvas.h"

#include <algorithm>

#include "engine/scene/Type.h"
#include "engine/system/Screen.h"
#include "engine/ui/ShownText.h"
#include "engine/ui/canvas/Text.h"

namespace talvoran {
namespace {

PerRun<List<Ref<Canvas>>> canvases;

/// `item` holds the object's placement, and what it inherits.
void CollectFrom(const Object& object, Canvas::Item item, std::vector<Canvas::Item>& items) {
    // The item is a copy, so what a group or mask changes reaches this object and those below it,
    // but not its siblings. Nested groups multiply: 0.5 within 0.5 gives 0.25, and a group that
    // refuses the pointer cannot be overruled further down.
    if (const Ref<CanvasGroup> group = object.Get<CanvasGroup>(); group && group->IsEnabled()) {
        item.alpha *= Clamp01(group->alpha);
        item.takesPointer &= group->takesPointer;
        if (item.alpha == 0) return;
    }
    if (const Ref<Mask> mask = object.Get<Mask>(); mask && mask->IsEnabled()) {
        const Rect own = item.placement.ScreenRect();
        // Nested masks narrow the clip: spans 0 to 100 and 50 to 200 leave 50 to 100.
        item.clip = Intersection(item.clip.value_or(own), own);
    }
    for (const auto& component : object.Components()) {
        item.graphic = dynamic_cast<Graphic*>(component.get());
        if (item.graphic && item.graphic->IsRunning()) items.push_back(item);
    }
    // The loop overwrites item.placement, and the next child must be placed within the parent, not
    // within its sibling.
    const Placement placement = item.placement;
    for (int i = 0; i < object.ChildCount(); ++i) {
        const Object& child = object.Child(i);
        // A child canvas registers itself when enabled, so going into it here would list its
        // graphics twice.
        if (!child.IsActive() || child.Get<Canvas>()) continue;
        item.placement = UiRect::PlacementIn(placement, child);
        CollectFrom(child, item, items);
    }
}

}  // namespace

float Canvas::Scale() const {
    if (referenceSize.x <= 0 || referenceSize.y <= 0) return 1;
    const Vec2 ratio = Screen::Size() / referenceSize;
    // A reference of 1280 x 720 on a screen of 1600 x 1200 gives ratios of 1.25 and 1.67; the
    // smaller wins, and the canvas measures 1280 x 960 units.
    return std::min(ratio.x, ratio.y);
}

Placement Canvas::Place() const {
    const Vec2 half = Screen::Size() / Scale() / 2.f;
    return {RectBetween(-half, half), Transform2D::Of(Screen::Size() / 2.f, 0, Vec2(Scale()))};
}

std::vector<Canvas::Item> Canvas::AllItems() {
    // Sorting a copy leaves the shared list in the order of enabling, which canvases of equal
    // order keep among themselves.
    List<Ref<Canvas>> sorted = *canvases;
    std::ranges::stable_sort(sorted, {}, [](const Ref<Canvas>& canvas) { return canvas->order; });
    std::vector<Item> items;
    for (const Ref<Canvas>& canvas : sorted) canvas->Collect(items);
    return items;
}

Ref<Graphic> Canvas::GraphicAt(Vec2 screenPoint) {
    std::vector<Item> items = AllItems();
    std::ranges::reverse(items);
    for (const Item& item : items) {
        const bool clipped = item.clip && !item.clip->Contains(screenPoint);
        if (item.takesPointer && item.graphic->takesPointer && !clipped && item.placement.Contains(screenPoint))
            return item.graphic;
    }
    return {};
}

void Canvas::Enabled() {
    canvases->push_back(this);
    ShowOverlay(true);
}

void Canvas::Disabled() {
    canvases->Remove(this);
    ShowOverlay(false);
}

void Canvas::Collect(std::vector<Item>& items) const { CollectFrom(Owner(), {nullptr, Place(), {}, 1, true}, items); }

void Canvas::Paint(Painter& painter) {
    std::vector<Item> items;
    Collect(items);
    for (const Item& item : items) {
        const Brush brush{painter, item.placement.toScreen, item.graphic->ShownColor() * Color{1, 1, 1, item.alpha}};
        if (brush.color.a <= 0) continue;
        painter.SetClip(item.clip);
        Guard(item.graphic, "drawing", [&] { item.graphic->Paint(brush, item.placement.rect); });
    }
    painter.SetClip({});
}

std::vector<ShownText> CanvasTexts() {
    const Rect screen = RectBetween({}, Screen::Size());
    std::vector<ShownText> texts;
    for (const Canvas::Item& item : Canvas::AllItems()) {
        const auto* text = dynamic_cast<const Text*>(item.graphic);
        if (!text || text->ShownColor().a * item.alpha < ReadableAlpha) continue;
        const Rect letters = item.placement.toScreen.Bounds(text->LettersIn(item.placement.rect));
        // The screen stands in for an absent clip. Text that is off the screen or masked away
        // comes out with no size and is passed over.
        const Rect seen = Intersection(Intersection(letters, screen), item.clip.value_or(screen));
        if (seen.width <= 0 || seen.height <= 0) continue;
        const TextLayout& layout = text->LayoutIn(item.placement.rect);
        texts.push_back({PlainText(text->text), seen.Center(), text->Owner(), letters,
                         item.placement.toScreen.Bounds(item.placement.rect), layout.splitsWord, layout.missing});
    }
    return texts;
}

void Canvas::Describe(Type<Canvas>& type) {
    type.Field<&Canvas::referenceSize>().Field<&Canvas::order>().Field<&Canvas::onMainCamera>();
}
TALVORAN_COMPONENT(Canvas);

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field<&CanvasGroup::alpha>().Field<&CanvasGroup::interactable>().Field<&CanvasGroup::takesPointer>();
}
TALVORAN_COMPONENT(CanvasGroup);
TALVORAN_COMPONENT(Mask);

}  // namespace talvoran
