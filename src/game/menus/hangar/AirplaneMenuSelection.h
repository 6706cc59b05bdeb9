#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/SceneSingle.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace talvoran {

class BlockableUIScrollableHorizontalLayout;
class Sprite;
class SpriteLayer;
class SpriteNode;
class SpriteText;
class UiRect;

/// Keeps a canvas text on top of a sprite. Its canvas counts in pixels.
class TextFollowUIObject : public Component {
public:
    Ref<talvoran::Text> Text;

    // While it runs.
    Ref<SpriteNode> Target;

    void SetText(const std::string& text);
    void SetFontSize(int size);
    void SetAlpha(float alpha);

    static void Describe(Type<TextFollowUIObject>& type);

private:
    void LateFrame() override;
};

/// The row of aircraft along the bottom of the store.
class AirplaneMenuSelection : public Component, public SceneSingle<AirplaneMenuSelection> {
public:
    Ref<SpriteLayer> airplaneIcons, textToolkit, hangarIcons;
    Ref<UiRect> openStoreButton;  ///< the row ends before it
    Rect horizontalLayoutPos;     ///< percent of the screen
    float buttonHeightProp = 0;   ///< share of the screen's height
    float animationTime = 0;      ///< seconds
    Color firstGenCol;            ///< of the names of aircraft for rent
    Color secondGenCol;           ///< of the others
    Color forbiddenColor;
    Ref<TextFollowUIObject> _missionTextTemplate;
    Ref<UiRect> _uguiViewport;  ///< holds the names of the missions that unlock aircraft
    float SelectedButtonScale = 1.3f;
    float NoRequisiteAlpha = 0.185f;
    float PlaneIconAlpha = 0.8f;
    float BlockedPlaneIconAlpha = 0.4f;
    int ListMargin = 16;                  ///< pixels
    float MissionFontButtonScale = 0.2f;  ///< share of a button's size

    void Setup();
    void Reset();
    void Show();
    void Hide();
    void ForceHide();
    /// Also shows the aircraft in the store.
    void Selected(int indx);
    void CenterLayoutOnSelectd();
    void AddCheckmark(int index);
    void AddCoinMark(int index);
    void BtnAction(int index);
    void LockedBtnAction(int index);
    static Routine LoopAction(Callback animationEvent, float delayAction, int iteractions);

    static void Describe(Type<AirplaneMenuSelection>& type);

private:
    /// The button and its marks share a tile, so that a faded button does not fade its marks.
    struct Entry {
        Ref<SpriteNode> tile;
        Ref<SpriteText> name;
        bool requisitesMet = false;
    };

    void Created() override { (void)RegisterOrDestroy(); }
    void Started() override { StartRoutine(BuildSoon()); }
    Routine BuildSoon();
    void AddEntry(int index);
    void AddMissionLabel(SpriteNode& tile, int missionID);
    void AddNewTag(SpriteNode& tile);
    Sprite& AddMark(SpriteNode& tile, std::string_view picture, float share, int depth);
    SpriteText& AddText(SpriteNode& tile, const std::string& text, float scalePerPixel);
    void AddCheckmark(SpriteNode& tile, bool isSelected);
    void AddCoinMark(SpriteNode& tile, bool isSelected);
    void Animate(const Entry& entry, float scale, float nameAlpha);
    void Slide(bool in);
    Routine RefreshListInsets();
    Routine Hiding();

    Ref<BlockableUIScrollableHorizontalLayout> horizontalLayout;
    List<Entry> entries;  ///< by pack index
    int selectedIndex = -1;
    float btnDimension = 0;  ///< pixels
    Vec2 startPos;
};

}  // namespace talvoran
