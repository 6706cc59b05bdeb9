/*
 * Hands out the sprite layers and adds the pieces of the enemy insets to them, the frames on
 * uiHangarEnd and the name on uiText. The controls' layer is chosen afresh at each call, from the
 * state of the weapon boost.
 */
#include "game/presentation/hud/UIManager.h"

#include "engine/render/Camera.h"
#include "engine/scene/Type.h"
#include "game/weapons/WeaponManager.h"

namespace talvoran {

namespace {

constexpr Color NameOutline{0.02f, 0.047f, 0.098f, 0.8f};

}  // namespace

void UIManager::Describe(Type<UIManager>& type) {
    type.Field<&UIManager::uiText>()
        .Field<&UIManager::uiGameplay>()
        .Field<&UIManager::uiHangarEnd>()
        .Field<&UIManager::screenInput_normal>()
        .Field<&UIManager::screenInput_boost>()
        .Field<&UIManager::enemyNameColor>()
        .Field<&UIManager::enemyLifeNormColor>()
        .Field<&UIManager::enemyLifeDangerColor>()
        .Operation("DisableAll", &UIManager::DisableAll);
}
TALVORAN_COMPONENT(UIManager);

void UIManager::Created() { (void)RegisterOrDestroy(); }

Ref<Camera> UIManager::uiCamera() const { return Owner().GetInChildren<Camera>(); }

Ref<SpriteLayer> UIManager::ScreenInput() const {
    const Ref<WeaponManager> weapons = WeaponManager::Instance();
    // Without a WeaponManager the normal layer serves. The answer changes with the boost, so a
    // kept result can go out of date.
    return weapons && weapons->IsUsingBoost() ? screenInput_boost : screenInput_normal;
}

Sprite& UIManager::GetEnemyCameraFrame(int x, int y, float w, float h) {
    Sprite& frame = uiHangarEnd->AddSprite("pilots_camera.png", Vec2(x, y));
    frame.size = {w, h};
    return frame;
}

SpriteText& UIManager::GetEnemyText(int x, int y, float w, float h) {
    // Later calls return the same text and ignore their arguments. If the first passes a w of 200,
    // the wrap width stays 188.
    if (!enemyTextInstance) {
        enemyTextInstance = uiText->AddText("00", Vec2(x, y), 0.07f * h, Anchor::Center, -1);
        enemyTextInstance->wrapWidth = 0.94f * w;
        enemyTextInstance->color = enemyNameColor;
        enemyTextInstance->outlineColor = NameOutline;  // the name stands on the picture, which may be sand or snow
        // A caller has to clear this before the name can be seen.
        enemyTextInstance->hidden = true;
    }
    return *enemyTextInstance;
}

void UIManager::DisableAll() {
    // Of the two control layers, this reaches only the one in use now. uiHangarEnd is left as it
    // is.
    for (const Ref<SpriteLayer>& layer : {uiText, uiGameplay, ScreenInput()}) layer->Owner().SetActive(false);
}

}  // namespace talvoran
