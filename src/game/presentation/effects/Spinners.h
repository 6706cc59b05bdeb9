#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

/// Turns in physics steps, so it stands still in a pause.
class SimpleRotate : public Component {
public:
    float speed = 0;  ///< degrees per second
    Vec3 direction;

    static void Describe(Type<SimpleRotate>& type);

private:
    void Step() override { Owner().Rotate(direction * speed * Time::Delta()); }
};

/// Goes on turning in a pause.
class SimpleRotateUnscaled : public Component {
public:
    float speed = 0;  ///< degrees per second
    Vec3 direction;

    static void Describe(Type<SimpleRotateUnscaled>& type);

private:
    void Frame() override { Owner().Rotate(direction * speed * Time::UnscaledDelta()); }
};

class HelicopterRotor : public Component {
public:
    static constexpr float Speed = 1500;  ///< degrees per second

    Vec3 Direction;

    static void Describe(Type<HelicopterRotor>& type);

private:
    void Frame() override { Owner().Rotate(Direction * Speed * Time::Delta()); }
};

}  // namespace talvoran
