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
        .Field("maxAmount", &CAmmoContainer::maxAmount)
        .Field("hitableAmount", &CAmmoContainer::hitableAmount)
        .Field("targetType", &CAmmoContainer::targetType)
        .Field("type", &CAmmoContainer::type)
        .Field("price", &CAmmoContainer::price)
        .Field("cooldown", &CAmmoContainer::cooldown)
        .Field("iconSprite", &CAmmoContainer::iconSprite)
        .Field("isMulti", &CAmmoContainer::isMulti)
        .Field("boostEffectTag", &CAmmoContainer::boostEffectTag)
        .Field("usingBoost", &CAmmoContainer::usingBoost);
}

std::string CAmmoContainer::AmmoQuantityText() const { return Format("{0:00} / {1:00}", amount, maxAmount); }

}  // namespace talvoran
