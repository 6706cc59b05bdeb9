#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace talvoran {

class Image;
class Text;

/// A notice that closes on a touch or the back key. It ignores both for its first half second.
class WindowMessage : public Component {
public:
    enum class Icon { WARNING, NUKE };

    Ref<Text> titleTxt, msgTxt, footTxt;
    Ref<Image> centerIcon;
    Asset<Texture> nukeSprite;

    /// The scene's window, made from the resource "MsgWindow" if need be, and hidden.
    static WindowMessage& Instance();

    void Show(const std::string& title, const std::string& message, Callback onClosed = {});
    void Show(const std::string& title, Color titleColor, const std::string& message, Callback onClosed = {});
    void ShowWithIcon(const std::string& title, Color titleColor, const std::string& message, Callback onClosed,
                      Icon iconEnum);

    static void Describe(Type<WindowMessage>& type);

private:
    void Frame() override;
    Routine WaitAndEnable();
    void Hide();

    static inline Ref<WindowMessage> instance;
    Callback callback;
};

}  // namespace talvoran
