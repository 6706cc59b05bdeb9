#include <cmath>

#include "Bench.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "game/enemies/DamageReceiver.h"
#include "game/flight/AirplaneMotion.h"

namespace talvoran {
namespace {

constexpr int Enemies = 40;
constexpr float Unkillable = 1e6f;

/// Each copy of the melee's enemies lies in a ring around the first, so that the density stays and the fight grows.
void CopyEnemies(int copies) {
    List<Ref<Object>> roots;
    for (const Ref<DamageReceiver>& enemy : FindComponents<DamageReceiver>())
        if (Object& root = enemy->Owner().Root(); !roots.Contains(&root)) roots.push_back(&root);
    for (int copy = 1; copy <= copies; ++copy) {
        const float angle = 2 * Pi * static_cast<float>(copy) / static_cast<float>(copies);
        const Vec3 offset = Vec3(std::sin(angle), 0, std::cos(angle)) * 7000.f;
        for (const Ref<Object>& root : roots) Instantiate(root, root->Position() + offset, root->Rotation());
    }
}

/// Wall seconds per game second of the melee with `copies` more sets of its enemies. The player circles in the midst
/// of them with the cannon held, and fires a missile every two seconds. Nobody can die, so the fight is as large at
/// the end as at the start.
double FightCost(int copies, int frames) {
    BenchGame game("test/Melee");
    if (FindComponents<DamageReceiver>().Count() != Enemies)
        throw std::runtime_error("the melee no longer has 40 enemies");
    CopyEnemies(copies);
    game.RunFrame();
    const List<Ref<DamageReceiver>> enemies = FindComponents<DamageReceiver>();
    if (enemies.Count() != Enemies * (copies + 1)) throw std::runtime_error("the enemies could not be copied");
    for (const Ref<DamageReceiver>& enemy : enemies) enemy->hitPoints = enemy->hitPointsLeft = Unkillable;
    AirplaneMotion::instance->totalLife = AirplaneMotion::instance->life = Unkillable;
    Input::Post(PadAxisEvent{PadAxis::LeftX, 0.4f});
    Input::Post(KeyEvent{KeyOf("Canon"), true});

    const double start = Time::ExactNow();
    const double wall = TimeOf([&] {
        for (int frame = 0; frame < frames; ++frame) {
            if (frame % 60 == 0) Input::Post(KeyEvent{KeyOf("Missile"), frame % 120 == 0});
            game.RunFrame();
        }
    });
    return wall / (Time::ExactNow() - start);
}

}  // namespace

double SimRealtimeFactor() { return 1 / FightCost(0, 3600); }

double SimGrowth10x() { return FightCost(9, 600) / FightCost(0, 600); }

}  // namespace talvoran
