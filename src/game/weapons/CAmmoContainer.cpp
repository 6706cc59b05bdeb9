/*
 * Describes a weapon slot's fields to the engine, with limits on the numeric ones, and formats its
 * amount as text. The id and the two player-facing texts are left out, as WeaponManager fills them
 * at run time.
 */
#include "game/weapons/CAmmoContainer.h"

#include "engine/render/Texture.h"
#include "engine/scene/Type.h"
#include "engine/system/Format.h"

namespace talvoran {

void CAmmoContainer::Describe(Type<CAmmoContainer>& type) {
    // Each Range or Min applies to the Field just before it, so a new field must not be put
    // between the two.
    type.Field<&CAmmoContainer::aName>()
        .Field<&CAmmoContainer::nameTag>()
        .Field<&CAmmoContainer::discTag>()
        .Field<&CAmmoContainer::projectileTemplate>()
        .Field<&CAmmoContainer::amount>()
        .Range(0, 9999)
        .Field<&CAmmoContainer::maxAmount>()
        .Range(0, 9999)
        .Field<&CAmmoContainer::hitableAmount>()
        .Range(0, 64)
        .Field<&CAmmoContainer::targetType>()
        .Field<&CAmmoContainer::type>()
        .Field<&CAmmoContainer::price>()
        .Min(0)
        .Field<&CAmmoContainer::cooldown>()
        .Min(0)
        .Field<&CAmmoContainer::iconSprite>()
        .Field<&CAmmoContainer::isMulti>()
        .Field<&CAmmoContainer::boostEffectTag>()
        .Field<&CAmmoContainer::usingBoost>();
}

std::string CAmmoContainer::AmmoQuantityText() const { return Format("{0:00} / {1:00}", amount, maxAmount); }

}  // namespace talvoran
