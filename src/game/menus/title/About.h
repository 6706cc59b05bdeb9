#pragma once

#include <string>

#include "engine/scene/Asset.h"
#include "engine/scene/Event.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/ImmediateGui.h"
#include "game/menus/kit/BackButton.h"

namespace talvoran {

class Texture;

/// The version, the credits, and those of four links that have an address.
class About : public ABackButtonHandler {
public:
    std::string URLsite, URLfacebook, URLtwitter, URLyoutybe;
    Asset<Texture> webIcon, facebook, twitter, youtube;
    Asset<Texture> bgArea, logo;
    Insets bgBorder;                          ///< pixels that do not stretch
    Rect bgAreaProp, textAreaProp, logoProp;  ///< percent of the screen
    float btnProp = 0, spacing = 0,
          btnLinksH = 0;  ///< the links' size, gap and place, as shares of the screen's height
    GuiStyle textStyle, btnStyle;
    float textFntProp = 0;  ///< share of the text area's height
    std::string managerName, designerName, programmerName;

    void Show(Callback call);
    void Back();
    void HandleBackButton() override { Back(); }

    static void Describe(Type<About>& type);

private:
    void Started() override;
    /// The makers, one line for each name.
    std::string Credits() const;
    void Gui() override;

    std::string message;
    Callback callback;
};

}  // namespace talvoran
