#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

class Renderer;
class Trail;

/// A muzzle flash, with a new size and turn in every physics step.
class MuzzleController : public Component {
public:
    float scaleFactor = 1;     ///< the largest scale
    float rotationFactor = 0;  ///< the largest turn, in degrees

    static void Describe(Type<MuzzleController>& type);

private:
    void Step() override;
};

/// A flipbook: shifts a renderer's picture through a list of offsets.
class TextureAnim : public Component {
public:
    float fps = 0;
    float interval = 0;  ///< seconds for each offset, unless `fps` is set
    Ref<Renderer> rend;
    List<Vec2> offsets;

    void Play();

    static void Describe(Type<TextureAnim>& type);

private:
    void Started() override { Play(); }
    Routine CPlay();
};

/// Makes the trail on its object swell and shrink.
class TrailMove : public Component {
public:
    float min = 0, max = 0;  ///< metres of width
    float speed = 0;         ///< metres per second

    static void Describe(Type<TrailMove>& type);

private:
    void Started() override;
    void Frame() override;

    Ref<Trail> trail;
};

}  // namespace talvoran
