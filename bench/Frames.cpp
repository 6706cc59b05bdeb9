#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>

#include "Bench.h"
#include "engine/input/Bindings.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Window.h"
#include "engine/render/effects/Effect.h"
#include "engine/render/landscape/Clouds.h"
#include "engine/render/landscape/Scatter.h"
#include "engine/render/landscape/Sky.h"
#include "engine/render/landscape/Terrain.h"
#include "engine/render/landscape/Water.h"
#include "game/enemies/DamageReceiver.h"
#include "game/enemies/EnemyAI.h"
#include "game/flight/AirplaneMotion.h"
#include "game/presentation/hud/RadarCamera.h"
#include "game/presentation/targets/EnemyController.h"
#include "game/weapons/targeting/LockTarget.h"

namespace talvoran {
namespace {

constexpr const char* Mission = "missions/JackalsDen";
constexpr int TimedFrames = 300;

/// Pushes the pad's stick so that the axes read these values.
void Stick(Vec2 axes) {
    for (const auto& [name, value] : {std::pair("Horizontal", axes.x), std::pair("Vertical", axes.y)}) {
        const AxisBinding& axis = Input::CurrentBindings().axes.at(name);
        const float push = value == 0 ? 0 : std::copysign(Lerp(axis.deadZone, 1, std::abs(value)), value);
        Input::Post(PadAxisEvent{axis.stick.value(), push});
    }
}

/// Flies at the point with the stick, as a player would, but keeps 250 m over the land ahead.
void SteerTowards(Vec3 point) {
    const Object& aircraft = AirplaneMotion::instance->Owner();
    const Vec3 here = aircraft.Position(), toPoint = point - here;
    const Vec3 heading = Normalized(aircraft.Forward() * Vec3(1, 0, 1));
    float climb = Clamp(std::atan2(toPoint.y, std::hypot(toPoint.x, toPoint.z)) * RadToDeg, -30.f, 30.f);
    if (const Ref<Terrain> land = Terrain::Active())
        for (const float ahead : {200.f, 500.f, 900.f})
            climb =
                std::max(climb, std::atan2(land->HeightAt(here + heading * ahead) + 250 - here.y, ahead) * RadToDeg);
    const float present = aircraft.Euler().y;
    const float turn = Clamp(DeltaAngle(present, std::atan2(toPoint.x, toPoint.z) * RadToDeg), -35.f, 35.f);
    const Vec3 local = Inverse(aircraft.Rotation()) * (Euler(-climb, present + turn, 0) * Axis::Forward);
    const Vec2 degrees(std::atan2(local.x, local.z) * RadToDeg, std::atan2(-local.y, local.z) * RadToDeg);
    Stick(glm::clamp(degrees / 6.f, -1.f, 1.f));
}

/// The nearest living enemy in the air.
Ref<DamageReceiver> NearestFlier() {
    const Vec3 here = AirplaneMotion::instance->Owner().Position();
    const auto distance = [&](const Ref<DamageReceiver>& enemy) { return Distance(enemy->Owner().Position(), here); };
    Ref<DamageReceiver> nearest;
    for (const Ref<DamageReceiver>& enemy : FindComponents<DamageReceiver>())
        if (!enemy->IsDead() && enemy->ai && enemy->ai->type == TargetType::AIR &&
            (!nearest || distance(enemy) < distance(nearest)))
            nearest = enemy;
    return nearest;
}

template <class T>
void SwitchOffAll() {
    for (const Ref<T>& each : FindComponents<T>()) each->SetEnabled(false);
}

/// Leaves out of the timed frames the parts of the scene named in TALVORAN_BENCH_WITHOUT, separated by commas: land,
/// scatter, clouds, sky, water, models, effects, inset, radar. The land still answers heights while it is not drawn.
void SwitchOff() {
    const char* names = std::getenv("TALVORAN_BENCH_WITHOUT");
    std::istringstream list(names ? names : "");
    const std::map<std::string, std::function<void()>> parts = {
        {"land", SwitchOffAll<Terrain>},
        {"scatter", SwitchOffAll<Scatter>},
        {"clouds", SwitchOffAll<Clouds>},
        {"sky", SwitchOffAll<Sky>},
        {"water", SwitchOffAll<Water>},
        {"models", SwitchOffAll<MeshRenderer>},
        {"effects", SwitchOffAll<Effect>},
        {"inset",
         [] {
             for (const Ref<EnemyController>& inset : FindComponents<EnemyController>())
                 inset->camObj->Get<Camera>()->layers = LayerMask(0);
         }},
        {"radar", [] { RadarCamera::Instance()->targetCam->layers = LayerMask(0); }},
    };
    for (std::string name; std::getline(list, name, ',');) {
        const auto part = parts.find(name);
        if (part == parts.end()) throw std::runtime_error("no such part of the scene: " + name);
        part->second();
    }
}

int Deaths() {
    int dead = 0;
    for (const Ref<DamageReceiver>& enemy : FindComponents<DamageReceiver>(Include::Inactive)) dead += enemy->IsDead();
    return dead;
}

}  // namespace

void RequirePicture(const Bitmap& picture) {
    double sum = 0, squares = 0;
    const size_t pixels = picture.rgba.size() / 4;
    for (size_t pixel = 0; pixel < pixels; ++pixel) {
        const std::uint8_t* rgb = &picture.rgba[pixel * 4];
        const double luma = 0.3 * rgb[0] + 0.59 * rgb[1] + 0.11 * rgb[2];
        sum += luma;
        squares += luma * luma;
    }
    const double mean = sum / pixels, spread = std::sqrt(std::max(squares / pixels - mean * mean, 0.0));
    if (spread < 8) throw std::runtime_error("the frame shows next to nothing");
}

/// The heaviest mission, flown into the fight until an enemy is locked near enough for a missile, with its inset
/// shown. Every eighth frame is drawn on the way, so that the land and the pictures reach the window as in play. In
/// the timed frames the player fires at it, and the first explosion of the mission falls among them.
FrameTimes MissionFrames(Quality quality, const std::string& picture) {
    BenchGame game(Mission, {.quality = quality, .window = true});
    const auto ready = [] {
        const Ref<Object> locked = LockTarget::Instance()->NearestTarget();
        return EnemyCameraControl::Instance()->showing && locked &&
               Distance(locked->Position(), AirplaneMotion::instance->Owner().Position()) < 1200;
    };
    for (int frame = 0; !ready(); ++frame) {
        if (frame > 90 * 60) throw std::runtime_error(std::string("no enemy came to be locked in ") + Mission);
        if (const Ref<DamageReceiver> quarry = NearestFlier()) SteerTowards(quarry->Owner().Position());
        frame % 8 == 0 ? game.DrawFrame() : game.RunFrame();
    }
    if (Deaths() > 0) throw std::runtime_error("an enemy died before the timed frames");
    // The bench's own copy of the frame does not count in the game's memory.
    Unweighed([&] {
        const Bitmap shown = game.GetWindow().CaptureFrame();
        if (!picture.empty()) WritePng(picture, shown);
        RequirePicture(shown);
    });
    SwitchOff();

    FrameTimes times;
    for (int frame = 0; frame < TimedFrames; ++frame) {
        if (frame == 10 || frame == 11) Input::Post(KeyEvent{KeyOf("Missile"), frame == 10});
        if (const Ref<DamageReceiver> quarry = NearestFlier()) SteerTowards(quarry->Owner().Position());
        times.Time([&] { game.DrawFrame(); });
    }
    if (Deaths() == 0) throw std::runtime_error("the missile killed nothing in the timed frames");
    return times;
}

}  // namespace talvoran
