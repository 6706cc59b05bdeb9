#include "game/weapons/CAmmoContainer.h"

#include "engine/render/Texture.h"
#include "engine/scene/Type.h"
#include "engine/system/Format.h"

namespace talvoran {

void CAmmoContainer::Describe(Type<CAmmoContainer>& type) {
    type.Field("aName", &CAmmoContainer::aName)
        .Field("nameTag", &CAmmoContainer::nameTag)
        .Field("discTag", &CAmmoContainer::discTag)
        .Field("projectileTemplate", &CAmmoContainer::projectileTemplate)
        .Field("amount", &CAmmoContainer::amount)
        .Range(0, 9999)
        .Field("maxAmount", &CAmmoContainer::maxAmount)
        .Range(0, 9999)
        .Field("hitableAmount", &CAmmoContainer::hitableAmount)
        .Range(0, 64)
        .Field("targetType", &CAmmoContainer::targetType)
        .Field("type", &CAmmoContainer::type)
        .Field("price", &CAmmoContainer::price)
        .Min(0)
        .Field("cooldown", &CAmmoContainer::cooldown)
        .Min(0)
        .Field("iconSprite", &CAmmoContainer::iconSprite)
        .Field("isMulti", &CAmmoContainer::isMulti)
        .Field("boostEffectTag", &CAmmoContainer::boostEffectTag)
        .Field("usingBoost", &CAmmoContainer::usingBoost);
}

std::string CAmmoContainer::AmmoQuantityText() const { return Format("{0:00} / {1:00}", amount, maxAmount); }

}  // namespace talvoran
