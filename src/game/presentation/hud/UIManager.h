#pragma once

#include "engine/scene/SceneSingle.h"
#include "engine/ui/sprites/SpriteLayer.h"

namespace talvoran {

/// Holds the sprite layers of a scene, and the pieces that all enemy insets share.
class UIManager : public Component, public SceneSingle<UIManager> {
public:
    Ref<SpriteLayer> uiText, uiGameplay, uiHangarEnd;
    Ref<SpriteLayer> screenInput_normal, screenInput_boost;
    Color enemyNameColor, enemyLifeNormColor, enemyLifeDangerColor;

    /// The camera below this object. It draws nothing; moving it shifts the sprite layers.
    Ref<Camera> uiCamera() const;
    /// The controls' layer, which differs while a weapon is boosted.
    Ref<SpriteLayer> ScreenInput() const;
    /// A new frame at every call; pixels from the top left.
    Sprite& GetEnemyCameraFrame(int x, int y, float w, float h);
    /// One text for all enemies, laid out by the first call.
    SpriteText& GetEnemyText(int x, int y, float w, float h);
    void DisableAll();

    static void Describe(Type<UIManager>& type);

private:
    void Created() override;

    Ref<SpriteText> enemyTextInstance;
};

}  // namespace talvoran
