#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneSingle.h"
#include "game/enemies/EnemyInset.h"

namespace talvoran {

class Camera;
class Sprite;
class SpriteBar;
class SpriteText;
class Texture;

/// An enemy's inset: a small framed picture of it with its name, shown while it is locked, and the life bar beside its
/// marker. It sits on a child of the enemy, which it keeps turned towards the player.
class EnemyController : public EnemyInset {
public:
    Ref<Object> camObj;
    float shakeDelta = 1;  ///< metres
    bool isTextTop = true;

    bool isCamActive = false;  ///< growing, shown or shrinking

    void ActivateCamera() override;
    void CameraOff() override;
    void DeactivateCamera() override;
    void DetachCamera() override;
    void HideLifeBar(bool hide) override;
    void lifeBarPosition(Vec3 refPos, float iconHalf) override;
    void SetLifebarValue(float val) override;
    /// Whether its frame is on the screen.
    bool ShowsFrame() const;
    /// Where the frame stands, in pixels from the bottom left.
    Rect FrameRect() const;

    static void Describe(Type<EnemyController>& type);

private:
    friend class EnemyCameraControl;

    void Started() override;
    void Step() override;
    void LateFrame() override;
    void Destroying() override;
    void Grow();
    void Shrink();
    void HideName();
    void EnableCamera(bool on);
    Routine ShowingIn();
    Routine ShowingOff();
    Routine AfterDeathLock();

    Ref<Sprite> camFrame;
    Ref<SpriteBar> lifeBar;
    Ref<SpriteText> enemyname;  ///< shared by all enemies
    Asset<Texture> livePicture, standbyPicture;
    bool pictureWanted = false;
};

/// Lets one inset show at a time.
class EnemyCameraControl : public Component, public SceneSingle<EnemyCameraControl> {
public:
    bool showing = false;
    Ref<EnemyController> current;

    /// Does nothing while another one shows.
    void Show(EnemyController& cont);
    void Hide(EnemyController& cont);
    void Hide();
    void Disable();
    /// Takes the picture away while a menu is up, as its frame and name go with the other sprites.
    void SetCovered(bool covered);

    static void Describe(Type<EnemyCameraControl>& type);

private:
    void Created() override;

    Ref<Object> coveredCamera;
};

}  // namespace talvoran
