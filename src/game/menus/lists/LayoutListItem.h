#pragma once

#include <any>
#include <functional>
#include <string>

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace talvoran {
class Image;
class Text;
class Texture;
class UiRect;
}  // namespace talvoran

namespace talvoran::ZVUI {

/// What a card of a list shows.
struct ItemData {
    Asset<Texture> sprite;
    std::string title, message;
    Color color;
    bool setBgColor = false;
    std::any customData;  ///< for the list's owner and its kind of card
};

/// A card of a `UIListHorizontalLayout`. Each of its texts and pictures is optional.
class LayoutListItem : public Component {
public:
    using IndexCallback = std::function<void(int index)>;

    Ref<Image> icon, background;
    Ref<Text> title, message;
    Vec3 startScale{1};
    bool useSlidePosition = false;
    Event<> onFocusOn, onFocusOff, onSetup, onResetTransform;
    Event<float> onSlideDir;  ///< its side of the focused card: -1, 0 or 1

    // While it runs.
    Vec2 listPosition;  ///< where it rests in the list's content

    virtual void Setup(int position, const ItemData& data, IndexCallback callback);
    virtual void OnClick();
    void SetParent(Object& parent);
    void OnFocus(bool isOn);
    bool IsFocused() const { return isFocused; }
    void SetSlideDirection(float direction);
    void TransformChanged() { onResetTransform(); }

    static void Describe(Type<LayoutListItem>& type);

private:
    /// A list that puts its far cards away can do so in the middle of the focus's clip: the focused card takes up its
    /// look again when it comes back.
    void Enabled() override {
        if (isFocused) onFocusOn();
    }

    IndexCallback callbackClicked;
    int index = 0;
    bool isFocused = false;
};

/// Slides a card aside from its resting place, as a clock tells it.
class UILayoutItemPosition : public Component {
public:
    Vec2 slide;  ///< canvas units, for a direction of 1
    Ref<UiRect> transf;
    Ref<LayoutListItem> layoutItem;
    Event<> onBegin;

    void Setup() { startPos = layoutItem->listPosition; }
    void SetDir(float dir);
    void SetFloatT(float t);

    static void Describe(Type<UILayoutItemPosition>& type);

private:
    Vec2 startPos, targetPos;
};

}  // namespace talvoran::ZVUI
