#pragma once

#include "engine/ui/ImmediateGui.h"
#include "game/presentation/input/TouchButton.h"
#include "game/services/house/AdMessage.h"

namespace talvoran {

/// A promotion in the immediate GUI. Its picture is the button to the store, and takes no touch for a moment after it
/// has opened.
class InAdWindow : public Component, public StorePage {
public:
    Asset<Texture> areaImage, background;
    List<Asset<Texture>> promos;
    float closeBtnProp = 0;  ///< percent of the screen's width
    float heigthProp = 0;    ///< the window's height as a share of its width
    Rect centerImgProp;      ///< percent of the window
    TouchButton btnStore, btnClose;
    float transitionSpeed = 1;  ///< alpha per second
    Color bgColor;

    void Show(Callback onClose);
    void Close();
    void OpenStoreURL();

    static void Describe(Type<InAdWindow>& type);

private:
    void Started() override;
    void Frame() override;
    void Gui() override;
    void SetPosition();
    void ShowSelfAd();
    Routine WaitingBtn();

    static inline PerRun<int> picIndex;
    Rect area;
    Color gColor;
    bool waitingBtn = false;
    Callback callback;
};

}  // namespace talvoran
