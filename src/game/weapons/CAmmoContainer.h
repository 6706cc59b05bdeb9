#pragma once

#include <string>

#include "engine/scene/Asset.h"
#include "engine/scene/Object.h"

namespace talvoran {

class Texture;

enum class AmmoType { BOMB, UNGUIDED_MISSILE, GUIDED_MISSILE };
/// What a weapon may lock on, and what an enemy is.
enum class TargetType { ALL, AIR, GROUND };

/// One weapon slot: the kind of weapon, and how much of it the player owns.
struct CAmmoContainer {
    int id = 0;         ///< its place among the slots
    std::string aName;  ///< as the log knows it
    std::string name;   ///< in the player's language, filled from `nameTag`
    std::string nameTag;
    std::string discription;  ///< filled from `discTag`
    std::string discTag;
    Ref<Object> projectileTemplate;
    int amount = 0;
    int maxAmount = 0;      ///< the store sells up to this
    int hitableAmount = 1;  ///< targets engaged at once
    TargetType targetType = TargetType::ALL;
    AmmoType type = AmmoType::GUIDED_MISSILE;
    int price = 0;       ///< money for one
    float cooldown = 0;  ///< seconds
    Asset<Texture> iconSprite;
    bool isMulti = false;
    std::string boostEffectTag;
    bool usingBoost = false;

    bool IsAmmoEnough() const { return amount >= 0.5f * maxAmount; }
    bool IsAmmoExhausing() const { return amount >= 0.25f * maxAmount && !IsAmmoEnough(); }
    /// 05 / 40
    std::string AmmoQuantityText() const;
    CAmmoContainer ShallowCopy() const { return *this; }

    static void Describe(Type<CAmmoContainer>& type);
};

}  // namespace talvoran
