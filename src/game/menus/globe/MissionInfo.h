#pragma once

#include <optional>

#include "engine/render/Material.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "game/menus/globe/MInfoContainer.h"

namespace talvoran {

class Button3D;
class Camera;
class HideWhenInvisible;
class L8nTextMeshWrapped;
class Renderer;
class RotateDragSphere;
class SmartTextMesh;
class Texture;
struct Touch;
class WorldText;

/// One mission's point on the globe: a dot that shows its state, and a dialog from which it is chosen.
class MissionInfo : public Component {
public:
    Ref<Button3D> mapSpot, selectMissison;
    Ref<Object> dialog;  ///< with the clips "showOut" and "showIn"
    Ref<Object> pulsingObj, newMissionLabel;
    Ref<L8nTextMeshWrapped> missionName;
    Ref<WorldText> missionReward, missionType, selectTxt, progressTxt;
    Ref<HideWhenInvisible> renderHide;
    MaterialField lockedMaterial, checkedMaterial, freeMaterial;
    List<Asset<Texture>> badgesTextures;  ///< by rank
    List<Color> difficultyColors;         ///< of `progressTxt` while it names the difficulty, from easy to extreme
    Ref<Renderer> spotRend, thumb;
    Ref<SmartTextMesh> pinName;  ///< the mission's name beside its dot, in both modes
    float rimFacing = 0.3f;      ///< below this cosine of the angle to the viewer the dot and its name are hidden
    float nameFacing = 0.6f;     ///< below this cosine the name is hidden: towards the rim the curve crowds the points
    float headerShare = 0.14f;   ///< of the screen's height at its top, where the header stands and no dot shows

    // While it runs; its container sets these before either set-up.
    Ref<RotateDragSphere> earth;
    MInfo record;

    void Setup();
    /// As a mere marker behind the carousel.
    void SetupDotOnly();
    void SetDotScale(float scale);
    void OnFocus(bool focus);
    /// Closes the dialog if it is open already.
    void ShowDialog();
    void HideDialog();
    void CheckTouch(const Touch& touch);
    void ActivateButtons() { EnableButtons(true); }
    void DeactivateButtons() { EnableButtons(false); }
    bool IsShowingDialog() const { return showingDialog; }
    bool Locked() const { return locked; }

    static void Describe(Type<MissionInfo>& type);

private:
    void Frame() override;
    void Disabled() override;
    void ShowPinName();
    void PlaceName(const Camera& camera, bool shown);
    static bool Covered(const Rect& seen);
    bool RunsIntoAnotherName(const Camera& camera, const Rect& seen) const;
    void EnableButtons(bool on);
    void ShowTexts();
    void ShowState();
    void SetupOpen();
    void SetupCompleted();
    void SetupLocked();
    void ShowPicture(Asset<Texture> picture, float scale);
    void Choose();
    void AlertLocked();
    Routine Closing();
    Routine BlinkLock();
    Routine BlinkExtra();

    Vec3 targetScrnPos;  ///< pixels from the bottom left
    bool showingDialog = false, dotOnly = false, locked = false;
    std::optional<Vec3> nameBelow;  ///< where the template puts the name, under the dot
};

}  // namespace talvoran
