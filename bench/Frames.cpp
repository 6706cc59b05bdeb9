#include <algorithm>
#include <cmath>

#include "Bench.h"
#include "engine/input/Bindings.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Window.h"
#include "engine/render/landscape/Terrain.h"
#include "engine/system/Screen.h"
#include "game/enemies/DamageReceiver.h"
#include "game/enemies/EnemyAI.h"
#include "game/flight/AirplaneMotion.h"
#include "game/presentation/targets/EnemyController.h"
#include "game/weapons/targeting/LockTarget.h"

namespace talvoran {
namespace {

constexpr const char* Mission = "missions/JackalsDen";
constexpr int TimedFrames = 300;

/// The floor's ground: a grid of 128 by 128 cells, laid through the camera so that every cell covers about as much
/// of the lower 60 % of the screen, with the land's colour and detail pictures.
void LayFloor() {
    constexpr int Cells = 128;
    const Camera& eye = *FindComponent<Camera>();
    std::vector<Vertex> vertices;
    for (int row = 0; row <= Cells; ++row)
        for (int column = 0; column <= Cells; ++column) {
            // A little past the sides and the bottom, so that no sky shows there.
            const Vec2 across(static_cast<float>(column) / Cells * 1.02f - 0.01f,
                              static_cast<float>(row) / Cells * 0.62f - 0.02f);
            const Ray ray = eye.ScreenRay(across * Screen::Size());
            if (ray.direction.y >= 0) throw std::runtime_error("the floor's camera sees no ground there");
            vertices.push_back({ray.At(-ray.origin.y / ray.direction.y)});
        }
    MeshRenderer& ground = *Object::Find("Ground")->Get<MeshRenderer>();
    ground.mesh = std::make_shared<Mesh>(std::move(vertices), GridIndices(Cells + 1, Cells + 1));
    Material look{.shading = Shading::Ground};
    look.main = {LoadAsset<Texture>("art/landscapes/Canyons/colour.png"), Vec2(1 / 24000.f), Vec2(0.5f)};
    look.Map("_Detail") = {LoadAsset<Texture>("art/textures/ground-detail.png"), Vec2(1 / 140.f)};
    look.SetVector("_Params", {1 / 2600.f, 0.4f, 1 / 28800.f, 0});
    ground.SetSharedMaterial(std::make_shared<Material>(look));
}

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

int Deaths() {
    int dead = 0;
    for (const Ref<DamageReceiver>& enemy : FindComponents<DamageReceiver>(Include::Inactive)) dead += enemy->IsDead();
    return dead;
}

/// Throws for a picture of one colour, such as a black one.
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

}  // namespace

std::vector<double> FloorFrames(int frames, const std::string& picture) {
    BenchGame floor("test/Floor", {.window = true, .boot = false});
    floor.RunFrame();
    LayFloor();
    for (int frame = 0; frame < 10; ++frame) floor.DrawFrame();
    const Bitmap shown = floor.GetWindow().CaptureFrame();
    RequirePicture(shown);
    if (!picture.empty()) WritePng(picture, shown);
    std::vector<double> times;
    for (int frame = 0; frame < frames; ++frame) times.push_back(TimeOf([&] { floor.DrawFrame(); }));
    return times;
}

/// The heaviest mission, flown into the fight until an enemy is locked near enough for a missile, with its inset
/// shown. Every fourth frame is drawn on the way, so that the land and the pictures reach the window as in play. In
/// the timed frames the player fires at it, and the first explosion of the mission falls among them.
std::vector<double> MissionFrames(Quality quality, const std::string& picture) {
    BenchGame game(Mission, {.quality = quality, .window = true});
    const auto ready = [] {
        const Ref<Object> locked = LockTarget::Instance()->NearestTarget();
        return EnemyCameraControl::Instance()->showing && locked &&
               Distance(locked->Position(), AirplaneMotion::instance->Owner().Position()) < 1200;
    };
    for (int frame = 0; !ready(); ++frame) {
        if (frame > 90 * 60) throw std::runtime_error(std::string("no enemy came to be locked in ") + Mission);
        if (const Ref<DamageReceiver> quarry = NearestFlier()) SteerTowards(quarry->Owner().Position());
        frame % 4 == 0 ? game.DrawFrame() : game.RunFrame();
    }
    if (Deaths() > 0) throw std::runtime_error("an enemy died before the timed frames");
    const Bitmap shown = game.GetWindow().CaptureFrame();
    RequirePicture(shown);
    if (!picture.empty()) WritePng(picture, shown);

    std::vector<double> times;
    for (int frame = 0; frame < TimedFrames; ++frame) {
        if (frame == 10 || frame == 11) Input::Post(KeyEvent{KeyOf("Missile"), frame == 10});
        if (const Ref<DamageReceiver> quarry = NearestFlier()) SteerTowards(quarry->Owner().Position());
        times.push_back(TimeOf([&] { game.DrawFrame(); }));
    }
    if (Deaths() == 0) throw std::runtime_error("the missile killed nothing in the timed frames");
    return times;
}

}  // namespace talvoran
