#pragma once

#include <string>

#include "support/Game.h"

namespace talvoran {

class AirplaneMotion;
class DamageReceiver;

/// The flight rig over endless flat ground at height 0. The player starts 500 m up at the origin, heading north.
class Arena : public Game {
public:
    /// `objects` are further entries of the scene's list, in flow style and one to a line.
    void Enter(const std::string& objects = "");
    /// Starts up into any mission scene, and waits until time runs.
    void EnterScene(const std::string& scene);
    /// Puts a copy of a template into the running scene.
    static Object& Spawn(const std::string& templateName, Vec3 position, float heading = 0);

    static AirplaneMotion& Jet();
    /// The enemy of that name, or the one within it.
    Ref<DamageReceiver> Enemy(const std::string& name);
    static bool IsDead(Ref<DamageReceiver> enemy);
    /// Presses the button until the slot is the selected one.
    void SelectWeapon(int slot);
};

}  // namespace talvoran
