/*
 * Draws the about screen in Gui from rectangles given as proportions of the screen. Started
 * composes the text and the font size once and then hides the object. Show makes it visible and
 * keeps a callback; Back hides it and runs that callback.
 */
#include "game/menus/title/About.h"

#include <algorithm>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Type.h"
#include "engine/system/Device.h"
#include "engine/system/Format.h"
#include "engine/system/Screen.h"
#include "game/app/StateKeeper.h"
#include "game/app/Utilities.h"
#include "game/localization/Localization.h"

namespace talvoran {

void About::Describe(Type<About>& type) {
    type.Field<&About::URLsite>()
        .Field<&About::URLfacebook>()
        .Field<&About::URLtwitter>()
        .Field<&About::URLyoutybe>()
        .Field<&About::webIcon>()
        .Field<&About::facebook>()
        .Field<&About::twitter>()
        .Field<&About::youtube>()
        .Field<&About::bgArea>()
        .Field<&About::logo>()
        .Field<&About::bgBorder>()
        .Field<&About::bgAreaProp>()
        .Field<&About::textAreaProp>()
        .Field<&About::logoProp>()
        .Field<&About::btnProp>()
        .Field<&About::spacing>()
        .Field<&About::btnLinksH>()
        .Field<&About::textStyle>()
        .Field<&About::btnStyle>()
        .Field<&About::textFntProp>()
        .Field<&About::managerName>()
        .Field<&About::designerName>()
        .Field<&About::programmerName>()
        .Operation("Back", &About::Back);
}
TALVORAN_COMPONENT(About);

std::string About::Credits() const {
    // Roles that one name fills share its line, so that a name stands once.
    const std::pair<const char*, const std::string*> roles[] = {
        {"ABOUT_PM", &managerName}, {"ABOUT_GD", &designerName}, {"ABOUT_PROG", &programmerName}};
    std::vector<std::pair<std::string, std::string>> lines;
    for (const auto& [key, name] : roles) {
        // Looks for the name among the lines so far. With manager X, designer Y and programmer X,
        // the manager's line gains the programmer's role, which gives two lines, X first.
        const auto same = std::ranges::find(lines, *name, &std::pair<std::string, std::string>::second);
        if (same == lines.end())
            lines.emplace_back(Localization::GlobalStr(key), *name);
        else
            same->first += ", " + Localization::GlobalStr(key);
    }
    std::string credits;
    for (const auto& [role, name] : lines) credits += (credits.empty() ? "" : "\n") + role + " - " + name;
    return credits;
}

void About::Started() {
    const auto text = [](const char* key) { return Localization::GlobalStr(key); };
    message = Format("{0}: {1}\n\n{2}:\n{3}\n\n{4}\n\n{5}", text("ABOUT_VERSION"), StateKeeper::Version(),
                     text("ABOUT_STAFF"), Credits(), text("ABOUT_PERFM"), text("ABOUT_MORE_INF"));
    // Cuts the size to a whole number: 0.05 of an area 410 high gives 20.5, which becomes 20.
    textStyle.fontSize = std::trunc(textFntProp * RectUtility::PropToRect(textAreaProp).height);
    SetEnabled(false);
    Owner().SetActive(false);
}

void About::Show(Callback call) {
    // Replaces the callback of an earlier Show; an empty one is allowed, as Back checks for it.
    callback = std::move(call);
    SetEnabled(true);
    Owner().SetActive(true);
}

void About::Back() {
    Owner().SetActive(false);
    if (callback) callback();
}

void About::Gui() {
    const Vec2 screen = Screen::Size();
    const GuiPen pen;
    pen.Picture(RectUtility::PropToRect(bgAreaProp), bgArea, bgBorder);
    pen.Label(RectUtility::PropToRect(textAreaProp), message, textStyle);

    const float side = btnProp * screen.y, pitch = side + spacing * screen.y;
    // Starts the row two pitches left of the middle, for four places. On a 1000 by 500 screen with
    // btnProp 0.1 and spacing 0.02 the side is 50 and the pitch 60, so x runs 380, 440, 500, 560.
    Rect btnRct{screen.x / 2 - 2 * pitch, btnLinksH * screen.y, side, side};
    const auto link = [&](const std::string& url, const Asset<Texture>& icon) {
        if (!url.empty()) {
            if (pen.Button(btnRct, "", btnStyle)) OpenUrl(url);
            // Drawn after the button, so that the icon lies over it.
            pen.Picture(btnRct, icon);
        }
        // Moves on even without a URL, so the other links keep their places.
        btnRct.x += pitch;
    };
    link(URLsite, webIcon);
    link(URLfacebook, facebook);
    link(URLtwitter, twitter);
    link(URLyoutybe, youtube);

    Rect logoRct = RectUtility::PropToRectHSqr(logoProp);
    // Centres the logo, whatever x logoProp gives.
    logoRct.x = (screen.x - logoRct.width) / 2;
    pen.Picture(logoRct, logo);
}

}  // namespace talvoran
