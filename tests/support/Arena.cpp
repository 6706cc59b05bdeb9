/*
 * Writes a scene file around the entries a test asks for, starts the game in it, and gives tests
 * short ways to place enemies, read them and choose a weapon.
 */
#include "support/Arena.h"

#include <sstream>

#include "game/enemies/DamageReceiver.h"
#include "game/flight/AirplaneMotion.h"
#include "game/weapons/AirplaneCombat.h"

namespace talvoran {

void Arena::Enter(const std::string& objects) {
    // The ground box is 500 high and centred at -250, so its top lies at 0, 500 below the player.
    std::string scene = R"(objects:
  - {use: rigs/Flight, set: {"PlayerBody:position": [0, 500, 0]}}
  - {name: Land, tag: Terrain, layer: Ground, components: {Collider: {center: [0, -250, 0], size: [200000, 500, 200000]}}}
  - {name: Mission, components: {MissionManager: {}, Mission: {type: DESTROY, missionID: -1, waitForEventToEnd: true, textAsset: {text: text/missions/AirBase.xml}}}}
)";
    std::istringstream lines(objects);
    // An entry must fit on one line. What stands before its first brace is cut off, so a test may
    // indent freely; lines without a brace are dropped.
    for (std::string line; std::getline(lines, line);)
        if (line.find('{') != std::string::npos) scene += "  - " + line.substr(line.find('{')) + "\n";
    WriteContent("scenes/Arena.yaml", scene);
    EnterScene("Arena");
}

void Arena::EnterScene(const std::string& scene) {
    TakeOffInto(scene);
    RunFrames();
}

Object& Arena::Spawn(const std::string& templateName, Vec3 position, float heading) {
    return *Instantiate(LoadTemplate(templateName), position, Euler(0, heading, 0));
}

AirplaneMotion& Arena::Jet() { return *AirplaneMotion::instance; }

Ref<DamageReceiver> Arena::Enemy(const std::string& name) { return Named(name).GetInChildren<DamageReceiver>(); }

// An enemy that has been destroyed leaves an empty reference, which counts as dead.
bool Arena::IsDead(Ref<DamageReceiver> enemy) { return !enemy || enemy->IsDead(); }

void Arena::SelectWeapon(int slot) {
    // No press if the slot is already selected; after five without reaching it, the search gives
    // up.
    for (int presses = 0; AirplaneCombat::Instance()->ammoId != slot; ++presses) {
        if (presses == 5) throw std::runtime_error("the slot cannot be selected");
        Tap("NextWeapon");
    }
}

}  // namespace talvoran
