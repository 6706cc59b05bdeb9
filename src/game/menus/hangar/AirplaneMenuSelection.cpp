/*
 * Builds and runs the row of aircraft buttons in the hangar. Setup creates the scrolling layout
 * and one entry per aircraft in the order of PlaneManager, so an aircraft's index is also its
 * place in `entries`. A tap goes through BtnAction to Selected, which animates the old and the new
 * tile and tells the AirplaneStore. Names and marks hang on the tiles, while the mission labels
 * live under a separate viewport, where TextFollowUIObject keeps them over their tiles.
 */
#include "game/menus/hangar/AirplaneMenuSelection.h"

#include "engine/animation/Easing.h"
#include "engine/scene/Type.h"
#include "engine/system/Log.h"
#include "engine/system/Screen.h"
#include "engine/system/Utf8.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/canvas/UiRect.h"
#include "engine/ui/sprites/SpriteLayer.h"
#include "engine/ui/sprites/SpriteNode.h"
#include "engine/ui/sprites/Sprites.h"
#include "game/app/AudioHolder.h"
#include "game/app/StateKeeper.h"
#include "game/app/Utilities.h"
#include "game/content/AirplaneMetadata.h"
#include "game/flight/PlaneManager.h"
#include "game/localization/Localization.h"
#include "game/menus/hangar/AirplaneStore.h"
#include "game/menus/hangar/Hangar.h"
#include "game/menus/widgets/BlockableUIScrollableHorizontalLayout.h"
#include "game/menus/widgets/RectTransformExtensions.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionManager.h"

namespace talvoran {

namespace {

constexpr int ButtonSpacing = 10;   ///< pixels
constexpr float SlideTime = 0.5f;   ///< seconds
constexpr float MarkShare = 0.25f;  ///< of a button's size

/// The ribbon is too small for the word in some scripts.
std::string NewLabel() {
    // `jp` and `kr` are not the ISO codes for Japanese and Korean; `ja` and `ko` would get the
    // localized word.
    const std::string& lang = StateKeeper::Instance().lang;
    return lang == "jp" || lang == "ru" || lang == "kr" ? "New" : Localization::GlobalStr("MENU_NEW");
}

}  // namespace

void TextFollowUIObject::Describe(Type<TextFollowUIObject>& type) { type.Field<&TextFollowUIObject::Text>(); }
TALVORAN_COMPONENT(TextFollowUIObject);

void TextFollowUIObject::SetText(const std::string& text) { Text->text = text; }
void TextFollowUIObject::SetFontSize(int size) { Text->fontSize = float(size); }
void TextFollowUIObject::SetAlpha(float alpha) { Text->SetAlpha(alpha); }

// Only the text and the child objects are switched with the tile. The label's own object stays
// active, so that this code keeps running and can show them again.
void TextFollowUIObject::LateFrame() {
    if (!Target) return;
    Text->SetEnabled(Target->IsShown());
    for (const Ref<Object>& decoration : Owner().Children()) decoration->SetActive(Target->IsShown());
    UiRect& area = *Get<UiRect>();
    // Sprites count y from the top and the canvas from the bottom. On a screen 1080 high a tile
    // centred at (300, 900) is at (300, 180) for the canvas, and at (200, 180) within a parent
    // whose corner is at (100, 0).
    area.position =
        InvertedScreenY(Target->ScreenRect().Center()) - UiRect::PlacementOf(*Owner().Parent()).ScreenRect().Min();
    // The size is copied without the scale, which follows on its own, so the label grows and
    // shrinks with the tile during Animate.
    area.size = Target->Size();
    Owner().SetLocalScale({Target->scale, 1});
}

void AirplaneMenuSelection::Describe(Type<AirplaneMenuSelection>& type) {
    type.Field<&AirplaneMenuSelection::airplaneIcons>()
        .Field<&AirplaneMenuSelection::textToolkit>()
        .Field<&AirplaneMenuSelection::hangarIcons>()
        .Field<&AirplaneMenuSelection::openStoreButton>()
        .Field<&AirplaneMenuSelection::horizontalLayoutPos>()
        .Field<&AirplaneMenuSelection::buttonHeightProp>()
        .Field<&AirplaneMenuSelection::animationTime>()
        .Field<&AirplaneMenuSelection::firstGenCol>()
        .Field<&AirplaneMenuSelection::secondGenCol>()
        .Field<&AirplaneMenuSelection::forbiddenColor>()
        .Field<&AirplaneMenuSelection::_missionTextTemplate>()
        .Field<&AirplaneMenuSelection::_uguiViewport>()
        .Field<&AirplaneMenuSelection::SelectedButtonScale>()
        .Field<&AirplaneMenuSelection::NoRequisiteAlpha>()
        .Field<&AirplaneMenuSelection::PlaneIconAlpha>()
        .Field<&AirplaneMenuSelection::BlockedPlaneIconAlpha>()
        .Field<&AirplaneMenuSelection::ListMargin>()
        .Field<&AirplaneMenuSelection::MissionFontButtonScale>()
        .Operation("Reset", &AirplaneMenuSelection::Reset)
        .Operation("Show", &AirplaneMenuSelection::Show)
        .Operation("Hide", &AirplaneMenuSelection::Hide)
        .Operation("ForceHide", &AirplaneMenuSelection::ForceHide)
        .Operation("Selected", &AirplaneMenuSelection::Selected);
}
TALVORAN_COMPONENT(AirplaneMenuSelection);

Routine AirplaneMenuSelection::BuildSoon() {
    // By then the hangar knows which aircraft the player has.
    co_await NextFrame();
    // Show may have built the row during the wait. A second Setup would add all the entries again
    // behind the first ones.
    if (!horizontalLayout) Setup();
}

// Expects `entries` to be empty. Leaves the row hidden and with nothing selected, which -1 stands
// for; Show brings it out.
void AirplaneMenuSelection::Setup() {
    selectedIndex = -1;
    btnDimension = buttonHeightProp * Screen::Size().y;
    const Rect area = RectUtility::PropToRect(horizontalLayoutPos);
    horizontalLayout = airplaneIcons->Add<BlockableUIScrollableHorizontalLayout>("Aircraft", ButtonSpacing);
    horizontalLayout->BlockingRectTransform = openStoreButton;
    horizontalLayout->BypassClipping = true;
    horizontalLayout->position = startPos = area.Min();
    horizontalLayout->size = area.Size();
    horizontalLayout->alignment = Anchor::Bottom;
    horizontalLayout->hidden = true;
    for (int index = 0; index < PlaneManager::Instance()->AirplaneCount(); ++index) AddEntry(index);
}

// The mission labels hang under the viewport, not on the tiles, so they have to be destroyed apart
// from the layout. The new row is hidden again until Show.
void AirplaneMenuSelection::Reset() {
    if (horizontalLayout) horizontalLayout->Remove();
    DestroyAllChildren(_uguiViewport->Owner());
    entries.clear();
    Setup();
}

void AirplaneMenuSelection::AddEntry(int index) {
    const PlaneManager& planes = *PlaneManager::Instance();
    const AirplaneInfo& info = planes.airplanesInfos[index];
    const AirplaneMetadata& record = *planes.GetAirplaneCompByIndex(index);
    const bool met = planes.CheckRequisites(index);

    SpriteNode& tile = airplaneIcons->Add<SpriteNode>("Tile");
    tile.size = Vec2(btnDimension);
    SpriteButton& button = airplaneIcons->Add<SpriteButton>("Button - " + info.pName);
    if (info.storeTextureName.empty())
        Log::Info(info.pName);
    else
        button.picture = button.pressedPicture = airplaneIcons->Picture(info.storeTextureName);
    button.parent = tile;
    button.size = tile.size;
    button.onTouchUpInside.Subscribe(this, [this, index](Ref<SpriteButton>) { BtnAction(index); });

    SpriteText& name = AddText(tile, info.pName, 0.005f);
    name.wrapWidth = 0.95f * btnDimension;
    name.PlaceRelative(Anchor::Bottom, {0, -0.04f});
    name.color =
        (record.costCoins ? firstGenCol : secondGenCol).WithAlpha(met ? PlaneIconAlpha : BlockedPlaneIconAlpha);

    // Only the first of several required missions is named.
    if (!met && !record.missionPreRequisite.empty()) AddMissionLabel(tile, record.missionPreRequisite[0]);
    if (info.isNew) AddNewTag(tile);
    // An aircraft the player has gets a coin if it has a coin price, otherwise a check; `false`
    // because no tile is enlarged yet.
    if (Hangar::Instance()->AlreadyHave(index)) record.costCoins ? AddCoinMark(tile, false) : AddCheckmark(tile, false);
    // A separate test from `met`, and the dimming here overrides the alpha that `met` gave the
    // name.
    if (!planes.CheckMissionsRequirement(index)) {
        button.color.a = NoRequisiteAlpha;
        name.color.a = 0.3f;
        Sprite& sign = AddMark(tile, "Forbidden.png", 0.5f, 12);
        sign.PlaceRelative(Anchor::Center, {0, -0.15f});
        sign.color = forbiddenColor;
    }
    entries.push_back({tile, name, met});
    horizontalLayout->AddItem(tile);
}

// An unknown mission gets no label. The strings are localized before the name is read, and the
// font size is rounded up: a scale of 0.12 on a button of 216 pixels gives 25.92, so 26.
void AirplaneMenuSelection::AddMissionLabel(SpriteNode& tile, int missionID) {
    const Ref<Mission> mission = MissionManager::Instance()->GetMissionByID(missionID);
    if (!mission) return;
    mission->LocalizeStrings();
    TextFollowUIObject& label =
        *Instantiate(_missionTextTemplate->Owner(), _uguiViewport->Owner())->Get<TextFollowUIObject>();
    label.SetText(Utf8::Trim(mission->missionName));
    label.SetFontSize(CeilToInt(MissionFontButtonScale * btnDimension));
    label.SetAlpha(BlockedPlaneIconAlpha);
    label.Target = tile;
}

void AirplaneMenuSelection::AddNewTag(SpriteNode& tile) {
    AddMark(tile, "tag.png", 1.2f, 5).PlaceRelative(Anchor::TopRight, {0.03f, -0.03f});
    SpriteText& label = AddText(tile, NewLabel(), 0.0035f);
    label.PlaceRelative(Anchor::Center, Anchor::Top, {0.28f, 0.2f});
    label.rotation = -45;
}

SpriteText& AirplaneMenuSelection::AddText(SpriteNode& tile, const std::string& text, float scalePerPixel) {
    SpriteText& label = textToolkit->AddText(text, {}, btnDimension * scalePerPixel, Anchor::Center);
    label.parent = tile;
    label.bold = true;
    return label;
}

Sprite& AirplaneMenuSelection::AddMark(SpriteNode& tile, std::string_view picture, float share, int depth) {
    Sprite& mark = hangarIcons->AddSprite(picture, {}, depth);
    mark.parent = tile;
    mark.size = Vec2(btnDimension * share);
    return mark;
}

// By index, the tile is taken to be the selected one. The index is not checked, so the row must be
// built.
void AirplaneMenuSelection::AddCheckmark(int index) { AddCheckmark(*entries[index].tile, true); }
void AirplaneMenuSelection::AddCoinMark(int index) { AddCoinMark(*entries[index].tile, true); }

// A button of 216 pixels gets a mark of 54, or of 64.8 when selected with a scale of 1.2.
void AirplaneMenuSelection::AddCheckmark(SpriteNode& tile, bool isSelected) {
    AddMark(tile, "checkmark.png", MarkShare * (isSelected ? SelectedButtonScale : 1), 10).Place(Anchor::TopLeft);
}

void AirplaneMenuSelection::AddCoinMark(SpriteNode& tile, bool isSelected) {
    AddMark(tile, "coins.png", MarkShare * (isSelected ? SelectedButtonScale : 1), 10)
        .PlaceRelative(Anchor::BottomRight, {-0.05f, -0.05f});
}

void AirplaneMenuSelection::BtnAction(int index) {
    AudioHolder::Click();
    Selected(index);
}

void AirplaneMenuSelection::LockedBtnAction(int index) { AirplaneStore::Instance()->PlaneUnavailable(index); }

void AirplaneMenuSelection::Selected(int indx) {
    if (indx != selectedIndex) {
        if (selectedIndex != -1) Animate(entries[selectedIndex], 1, PlaneIconAlpha);
        selectedIndex = indx;
        Animate(entries[indx], SelectedButtonScale, 1);
    }
    // A tap on the selected aircraft animates nothing, but the store is told again.
    AirplaneStore::Instance()->SelectedPlane(selectedIndex);
}

void AirplaneMenuSelection::Animate(const Entry& entry, float scale, float nameAlpha) {
    entry.tile->ScaleTo(Vec2(scale), animationTime);
    // The name of an aircraft whose requisites are not met keeps its own alpha, selected or not.
    if (entry.requisitesMet) entry.name->FadeTo(nameAlpha, animationTime);
}

void AirplaneMenuSelection::CenterLayoutOnSelectd() {
    horizontalLayout->ScrollTo(-std::trunc(btnDimension * float(selectedIndex)));
}

void AirplaneMenuSelection::Show() {
    if (!horizontalLayout) Setup();
    _uguiViewport->Owner().SetActive(true);
    horizontalLayout->hidden = false;
    Slide(true);
    StartRoutine("RefreshListInsets", RefreshListInsets());
}

void AirplaneMenuSelection::Hide() {
    if (!horizontalLayout) return;
    horizontalLayout->hidden = true;
    Slide(false);
    StartRoutine("Hiding", Hiding());
}

// Takes away the mission labels at once and leaves the sprite row alone. Show switches them on
// again.
void AirplaneMenuSelection::ForceHide() { _uguiViewport->Owner().SetActive(false); }

void AirplaneMenuSelection::Slide(bool in) {
    // Sprites count y downwards, so this adds: at a height of 1080 the row waits 864 pixels below
    // its place.
    const Vec2 below = startPos + Vec2(0, std::trunc(Screen::Size().y * 0.8f));
    horizontalLayout->position = in ? below : startPos;
    horizontalLayout->color.a = in ? 0 : 1;
    horizontalLayout->MoveTo(in ? startPos : below, SlideTime, Easing::SineEaseOut);
    horizontalLayout->FadeTo(in ? 1 : 0, SlideTime);
}

Routine AirplaneMenuSelection::Hiding() {
    co_await Seconds(animationTime);
    horizontalLayout->hidden = false;
}

Routine AirplaneMenuSelection::RefreshListInsets() {
    co_await NextFrame();
    const Rect area = RectUtility::PropToRect(horizontalLayoutPos);
    const float margin = float(ListMargin);
    const float buttonLeft = RectTransformExtensions::GetWorldRect(*openStoreButton).x;
    // Lets the ends of the list scroll clear of the screen's edge and of the store button. With a
    // margin of 10, a safe area from x = 44 and a row from 0 to 1920, a button at 1700 gives 54 on
    // the left and 230 on the right.
    horizontalLayout->insets = {.left = margin + std::trunc(Screen::SafeArea().x - area.x),
                                .right = margin + std::trunc(area.Max().x - buttonLeft),
                                .bottom = margin};
    _uguiViewport->position = {area.x, 0};
    _uguiViewport->size = {area.width, Screen::Size().y};
    CenterLayoutOnSelectd();
}

// Acts at once and waits after each action, the last one too: 3 rounds at 0.5 seconds act at 0,
// 0.5 and 1 and end at 1.5. Zero or fewer rounds do nothing.
Routine AirplaneMenuSelection::LoopAction(Callback animationEvent, float delayAction, int iteractions) {
    for (int i = 0; i < iteractions; ++i) {
        animationEvent();
        co_await Seconds(delayAction);
    }
}

}  // namespace talvoran
