#pragma once

#include "engine/render/Painter.h"
#include "engine/ui/sprites/Sprites.h"

namespace talvoran {

/// A sheet of sprites, texts and touch buttons that code makes and places in pixels, above the cameras and below the
/// canvases. Deactivating its object hides them all.
class SpriteLayer : public Component, public Overlay {
public:
    std::string atlas;                 ///< the content folder of its pictures, such as "art/hud"
    int order = 0;                     ///< a higher layer is in front, whatever the depths of the elements
    Color textOutline{0, 0, 0, 0.6f};  ///< given to its new texts
    Ref<Object> viewpoint;             ///< its local x and y, in pixels, shift what is drawn the other way

    /// A picture of the atlas by its file name, such as "compass.png". A missing one raises an error.
    Asset<Texture> Picture(std::string_view name) const;

    // Positions are of the top left corner. Each starts at the size of its picture.
    Sprite& AddSprite(std::string_view picture, Vec2 position = {}, int depth = 0);
    SpriteBar& AddBar(std::string_view picture, Vec2 position = {}, int depth = 0);
    SpriteButton& AddButton(std::string_view picture, std::string_view pressedPicture, Vec2 position = {},
                            int depth = 0);
    /// The position is that of the point which `alignment` names.
    SpriteText& AddText(std::string text, Vec2 position = {}, float textScale = 1, Anchor alignment = Anchor::TopLeft,
                        int depth = 0);

    /// Any kind of element, on a new object of that name.
    template <class Node, class... Args>
    Node& Add(std::string_view name, Args&&... args) {
        return static_cast<Node&>(Adopt(name, std::make_unique<Node>(std::forward<Args>(args)...)));
    }

    /// The shown elements of all layers, back to front.
    static List<Ref<SpriteNode>> AllShown();
    /// The foremost button that takes a touch at a point given in pixels from the bottom left.
    static Ref<SpriteButton> ButtonAt(Vec2 screenPoint);

    static void Describe(Type<SpriteLayer>& type);

private:
    void Enabled() override;
    void Disabled() override;
    float OverlayDepth() const override { return SpriteLayerDepth + float(order); }
    void Paint(Painter& painter) override;

    SpriteNode& Adopt(std::string_view name, std::unique_ptr<SpriteNode> node);
    template <class Node>
    Node& AddPictured(std::string_view picture, Vec2 position, int depth);
    List<Ref<SpriteNode>> Shown() const;

    List<Ref<SpriteNode>> nodes;
};

}  // namespace talvoran
