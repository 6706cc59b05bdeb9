#pragma once

#include <string>

#include "game/menus/kit/BackButton.h"

namespace talvoran {

class Image;
class Text;

/// A question with two buttons; the back key says no. It counts as shown while it is enabled, and its events show and
/// hide its panel.
class ConfirmDialogUI : public ABackButtonHandler {
public:
    Ref<Text> titleTxt, messageTxt;
    Ref<Text> btn1Txt, btn2Txt, btnBigTxt;
    Ref<Object> normalButton, bigButton;  ///< the two forms of the deny button
    Ref<Image> backgroundImage;
    Event<> onShow, onHide;

    /// The scene's own, made from the resource "ConfirmDialogUI" if need be.
    static ConfirmDialogUI& Instance();

    /// A negative `backgroundAlpha` takes the template's.
    void Show(const std::string& title, const std::string& msg, Callback confirm, Callback denied,
              bool useBigDenied = false, float backgroundAlpha = -1);
    void Show(const std::string& title, const std::string& msg, const std::string& btn1msg, const std::string& btn2msg,
              Callback confirm, Callback denied, bool useBigDenied = false, float backgroundAlpha = -1);
    void Confirm() { Answer(confirmCall); }
    void Deny() { Answer(deniedCall); }
    void HandleBackButton() override { Deny(); }

    static void Describe(Type<ConfirmDialogUI>& type);

private:
    void Created() override;
    /// Takes a copy, because the callback may ask the next question.
    void Answer(Callback call);

    static inline Ref<ConfirmDialogUI> instance;
    Callback confirmCall, deniedCall;
    float defaultBackgroundAlpha = 1;
};

}  // namespace talvoran
