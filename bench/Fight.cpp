#include "Bench.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "game/enemies/DamageReceiver.h"
#include "game/flight/AirplaneMotion.h"

namespace talvoran {

// The player circles in the midst of them with the cannon held, and fires a missile every two seconds. Nobody can
// die, so the fight is as large at the end as at the start.
double SimRealtimeFactor() {
    constexpr int Enemies = 40;
    constexpr int Frames = 3600;
    constexpr float Unkillable = 1e6f;

    BenchGame game("test/Melee");
    const List<Ref<DamageReceiver>> enemies = FindComponents<DamageReceiver>();
    if (enemies.Count() != Enemies) throw std::runtime_error("the melee no longer has 40 enemies");
    for (const Ref<DamageReceiver>& enemy : enemies) enemy->hitPoints = enemy->hitPointsLeft = Unkillable;
    AirplaneMotion::instance->totalLife = AirplaneMotion::instance->life = Unkillable;
    Input::Post(PadAxisEvent{PadAxis::LeftX, 0.4f});
    Input::Post(KeyEvent{Key::G, true});

    const double start = Time::ExactNow();
    const double wall = TimeOf([&] {
        for (int frame = 0; frame < Frames; ++frame) {
            if (frame % 60 == 0) Input::Post(KeyEvent{Key::F, frame % 120 == 0});
            game.RunFrame();
        }
    });
    return (Time::ExactNow() - start) / wall;
}

}  // namespace talvoran
