/*
 * Makes sprite elements, keeps them in a list for each layer, and paints them from back to front.
 * Every element enters through `Adopt`, which puts it on a new object below the layer's. An
 * enabled layer registers itself in a shared list, from which `AllShown` joins the elements of all
 * layers and `SpriteTexts` picks the texts that can be read on the screen. Sorting happens at each
 * request, so a changed depth or order needs no further call.
 */
#include "engine/ui/sprites/SpriteLayer.h"

#include <algorithm>

#include "engine/scene/Type.h"
#include "engine/system/Screen.h"
#include "engine/ui/ShownText.h"

namespace talvoran {
namespace {

// Holds the enabled layers in the order in which they were enabled; `Enabled` and `Disabled` must
// stay a pair.
PerRun<List<Ref<SpriteLayer>>> layers;

}  // namespace

Asset<Texture> SpriteLayer::Picture(std::string_view name) const {
    return LoadAsset<Texture>(atlas + '/' + std::string(name));
}

template <class Node>
Node& SpriteLayer::AddPictured(std::string_view picture, Vec2 position, int depth) {
    // Loaded before the node is made, so that a missing picture raises its error without leaving
    // an empty element on the layer.
    const Asset<Texture> texture = Picture(picture);
    Node& node = Add<Node>(picture);
    node.picture = texture;
    node.size = Vec2(texture->Width(), texture->Height());
    node.position = position;
    node.depth = depth;
    return node;
}

Sprite& SpriteLayer::AddSprite(std::string_view picture, Vec2 position, int depth) {
    return AddPictured<Sprite>(picture, position, depth);
}

SpriteBar& SpriteLayer::AddBar(std::string_view picture, Vec2 position, int depth) {
    return AddPictured<SpriteBar>(picture, position, depth);
}

SpriteButton& SpriteLayer::AddButton(std::string_view picture, std::string_view pressedPicture, Vec2 position,
                                     int depth) {
    SpriteButton& button = AddPictured<SpriteButton>(picture, position, depth);
    button.pressedPicture = Picture(pressedPicture);
    return button;
}

SpriteText& SpriteLayer::AddText(std::string text, Vec2 position, float textScale, Anchor alignment, int depth) {
    SpriteText& node = Add<SpriteText>("Text");
    node.text = std::move(text);
    node.position = position;
    node.textScale = textScale;
    node.alignment = alignment;
    // The pivot follows the alignment, so `position` means the same point of the text: with
    // `Center` the text is centred on it.
    node.pivot = AnchorPoint(alignment);
    node.depth = depth;
    node.outlineColor = textOutline;
    return node;
}

SpriteNode& SpriteLayer::Adopt(std::string_view name, std::unique_ptr<SpriteNode> node) {
    auto& added = static_cast<SpriteNode&>(Object::Create(std::string(name), Owner())->Add(std::move(node)));
    // Elements can be destroyed without telling the layer, so their empty references are dropped
    // here, before the list grows.
    nodes.RemoveIf([](const Ref<SpriteNode>& each) { return !each; });
    nodes.push_back(added);
    return added;
}

List<Ref<SpriteNode>> SpriteLayer::Shown() const {
    List<Ref<SpriteNode>> shown = nodes;
    shown.RemoveIf([](const Ref<SpriteNode>& node) { return !node || !node->IsShown(); });
    // The sort must be stable: elements of equal depth keep the order in which they were added,
    // which puts the later one in front.
    std::ranges::stable_sort(shown, {}, [](const Ref<SpriteNode>& node) { return node->depth; });
    return shown;
}

List<Ref<SpriteNode>> SpriteLayer::AllShown() {
    List<Ref<SpriteLayer>> sorted = *layers;
    // Layers of equal order likewise stay in the order in which they were enabled.
    std::ranges::stable_sort(sorted, {}, [](const Ref<SpriteLayer>& layer) { return layer->order; });
    List<Ref<SpriteNode>> shown;
    for (const Ref<SpriteLayer>& layer : sorted) std::ranges::copy(layer->Shown(), std::back_inserter(shown));
    return shown;
}

void SpriteLayer::Enabled() {
    layers->push_back(this);
    ShowOverlay(true);
}

void SpriteLayer::Disabled() {
    layers->Remove(this);
    ShowOverlay(false);
}

void SpriteLayer::Paint(Painter& painter) {
    // Applied after `ToScreen`, thus in screen pixels: a viewpoint at (100, 0) draws everything
    // 100 pixels further left.
    const Transform2D shift{viewpoint ? -Vec2(viewpoint->LocalPosition()) : Vec2()};
    for (const Ref<SpriteNode>& node : Shown()) {
        const Color color = node->color.WithAlpha(node->ShownAlpha());
        if (color.a <= 0) continue;
        painter.SetClip(node->Clip());
        node->Paint({painter, shift * node->ToScreen(), color});
    }
    // Lifts the last element's clip, which would otherwise still hold for whatever this painter
    // draws next.
    painter.SetClip({});
}

std::vector<ShownText> SpriteTexts() {
    const Rect screen = RectBetween({}, Screen::Size());
    std::vector<ShownText> texts;
    for (const Ref<SpriteNode>& node : SpriteLayer::AllShown()) {
        const Ref<SpriteText> text = node.As<SpriteText>();
        if (!text || text->ShownAlpha() < ReadableAlpha) continue;
        const Rect letters = text->ToScreen().Bounds(RectBetween({}, text->Size()));
        // An element without a clip is limited by the screen alone. Letters from x = -40 to 60 are
        // seen from 0 to 60, so the point reported is at 30 and not at 10, while `letters` itself
        // is passed on uncut.
        const Rect seen = Intersection(Intersection(letters, screen), text->Clip().value_or(screen));
        if (seen.width <= 0 || seen.height <= 0) continue;
        const TextLayout& layout = text->Layout();
        texts.push_back({PlainText(text->text), seen.Center(), text->Owner(), letters,
                         text->ToScreen().Bounds(text->Box()), layout.splitsWord, layout.missing});
    }
    return texts;
}

void SpriteLayer::Describe(Type<SpriteLayer>& type) {
    type.Field<&SpriteLayer::atlas>()
        .Field<&SpriteLayer::viewpoint>()
        .Field<&SpriteLayer::order>()
        .Field<&SpriteLayer::textOutline>();
}
TALVORAN_COMPONENT(SpriteLayer);

}  // namespace talvoran
