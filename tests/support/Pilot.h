#pragma once

#include <optional>

#include "engine/input/Key.h"
#include "engine/scene/Component.h"

namespace talvoran {

class DamageReceiver;
class Play;

/// Flies the player's aircraft in a test. It reads the world, but acts only through the pad's stick and the buttons
/// that a player has. From its making to its end it acts before each frame that the fixture runs:
///
///     Pilot pilot(*this);
///     EXPECT_TRUE(RunUntil([&] { return pilot.Enemies().empty(); }, 300s));
class Pilot {
public:
    explicit Pilot(Play& play);
    ~Pilot();

    /// Hunts the mission's targets and whatever else is near. This is what it does until told otherwise.
    void Fight();
    /// Hunts this one until it is dead.
    void Attack(Ref<DamageReceiver> enemy);
    /// Flies through the point, without firing, and then comes round to it again.
    void FlyTo(Vec3 point);

    /// The living, active enemies.
    static List<Ref<DamageReceiver>> Enemies();

    static constexpr int Cannon = -1;
    std::optional<int> onlyWeapon;  ///< a weapon slot, or `Cannon`
    std::optional<Vec3> station;    ///< what it circles with nobody to fight; otherwise where it began
    float clearance = 140;          ///< metres that it keeps above the ground
    bool dodges = true;             ///< turns hard when a missile is close

private:
    void Act();
    void ChooseQuarry();
    int ChooseWeapon() const;
    void Hunt();
    void UseWeapon(int weapon, float distance, float degreesOff);
    void SteerTowards(Vec3 point);
    bool Dodge();
    void SetStick(Vec2 stick);
    void SetButton(const char* button, bool down);
    /// Down in one frame and up in the next.
    void Tap(const char* button) { SetButton(button, !held.Contains(button)); }

    Play& play;
    Ref<DamageReceiver> quarry;
    bool ordered = false;  ///< the quarry was given, not chosen
    std::optional<Vec3> destination;
    std::optional<Vec3> runOut;  ///< where it turns round for the next pass
    List<std::string> held, wanted;
};

}  // namespace talvoran
