/*
 * Keeps a plane of water beneath a target and scrolls its textures against the flight direction,
 * so that a plane of limited size looks like a passing sea. Each physics step derives one height
 * fraction, and from it the plane's scale, the tiling and the scrolling speed. A second component
 * passes a light's direction to the water's material when Setup is called.
 */
#include "game/presentation/environment/WaterFollow.h"

#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Type.h"
#include "game/flight/MoverController.h"

namespace talvoran {

void WaterFollow::Describe(Type<WaterFollow>& type) {
    type.Field<&WaterFollow::targetTag>()
        .Field<&WaterFollow::transf>()
        .Field<&WaterFollow::rend>()
        .Field<&WaterFollow::minScale>()
        .Field<&WaterFollow::maxScale>()
        .Field<&WaterFollow::minTiles>()
        .Field<&WaterFollow::maxTiles>()
        .Field<&WaterFollow::minSpeed>()
        .Field<&WaterFollow::constSpeed>()
        .Field<&WaterFollow::scrollTexConstant>()
        .Field<&WaterFollow::maxHeight>()
        .Field<&WaterFollow::yPos>()
        .Field<&WaterFollow::shiningSpeed>();
}
TALVORAN_COMPONENT(WaterFollow);

void WaterFollow::Started() {
    // Without a parent, the plane gets its position and scale from Step alone.
    if (transf) transf->SetParent({});
    target = Object::FindWithTag(targetTag);
    if (!target) SetEnabled(false);
}

void WaterFollow::Step() {
    if (!target) return;
    const Vec3 above = target->Position(), forward = target->Forward();
    // Height as a fraction of maxHeight: with yPos 0 and maxHeight 10000, an altitude of 2500
    // gives 0.25.
    const float t = (above.y - yPos) / maxHeight;
    // Without a plane to carry, the pictures still slide, as on a sea that stands beneath a moving camera.
    if (transf) {
        transf->SetLocalScale(Lerp(minScale, maxScale, t));
        transf->SetPosition({above.x, yPos, above.z});
    }

    const Ref<MoverController> mover = MoverController::Instance();
    // Scrolling slows with height. A throttle of 200, minSpeed 0 and t = 0.25 give 150 m/s, which
    // at 0.001 pictures per metre is 0.15 pictures per second.
    const float speed = Lerp(mover ? mover->throttle : constSpeed, minSpeed, t) * scrollTexConstant;
    scrollPos -= Vec2(forward.x, forward.z) * speed * Time::Delta();
    const Vec2 tiles = Lerp(minTiles, maxTiles, t);
    // Taking off half the tiles anchors the pattern at the middle of the plane, so it grows and
    // shrinks around the target and not from a corner.
    Vec2 offset = scrollPos - tiles / 2.f;
    // Whole pictures are dropped, which does not show on a repeating texture: 2.75 becomes 0.75,
    // and -3.25 becomes -0.25. scrollPos itself keeps its full value.
    for (int axis = 0; axis < 2; ++axis)
        if (std::abs(offset[axis]) > 1) offset[axis] -= std::trunc(offset[axis]);

    Material& material = *rend->SharedMaterial();
    for (const char* map : {"_MainTex", "_BumpMap"}) {
        material.Map(map).scale = tiles;
        material.Map(map).offset = offset;
    }
    currShineTime += shiningSpeed * Time::Delta();
    // The shininess swings between 0.3 and 1.
    material.SetFloat("_Shininess", std::abs(std::sin(currShineTime)) * 0.7f + 0.3f);
}

void WaterDirectionalLight::Describe(Type<WaterDirectionalLight>& type) {
    type.Field<&WaterDirectionalLight::rend>()
        .Field<&WaterDirectionalLight::directionalLight>()
        .Field<&WaterDirectionalLight::matProperty>()
        .Operation("Setup", &WaterDirectionalLight::Setup);
}
TALVORAN_COMPONENT(WaterDirectionalLight);

void WaterDirectionalLight::Setup() {
    if (!rend) return;
    // A light that is found by name is stored, so later calls skip the search. If there is none,
    // the material keeps its vector.
    if (!directionalLight)
        if (const Ref<Object> sun = Object::Find("Directional light")) directionalLight = sun->Get<Light>();
    if (directionalLight) rend->SharedMaterial()->SetVector(matProperty, {directionalLight->Owner().Forward(), 0});
}

}  // namespace talvoran
