#pragma once

#include <functional>
#include <memory>

#include "engine/animation/Easing.h"
#include "engine/math/Math.h"
#include "engine/scene/Event.h"

namespace talvoran {

class Object;

/// A handle to a change that runs by itself, once per frame, until it ends, is killed or its owner is destroyed.
/// Dropping the handle does not stop it, and every operation on one that has ended does nothing.
///
///     flash.Kill();
///     flash = Tween::Between(image, 0.75f, 0.f, seconds, [=](float alpha) { image->SetAlpha(alpha); });
class Tween {
public:
    enum class Loop { Restart, BackAndForth };
    static constexpr int Forever = -1;

    Tween() = default;

    /// Calls `apply` with the eased progress. It counts game time and eases out unless told otherwise.
    static Tween Run(Ref<Entity> owner, float seconds, std::function<void(float progress)> apply);

    /// For floats, vectors, colours and rotations.
    template <class T, class Setter>
    static Tween Between(Ref<Entity> owner, T from, T to, float seconds, Setter set) {
        return Run(owner, seconds, [=](float progress) { set(Blend(from, to, progress)); });
    }
    /// From where the object stands now. `MoveTo` takes a world position.
    static Tween MoveTo(Ref<Object> object, Vec3 position, float seconds);
    static Tween ScaleTo(Ref<Object> object, Vec3 scale, float seconds);

    /// An empty timeline. The tweens put into it follow its clock, and their own handles end.
    static Tween Sequence(Ref<Entity> owner);
    Tween Insert(float atSeconds, const Tween& part) const;
    Tween Append(const Tween& part) const;

    Tween SetEase(Easing easing) const;
    Tween SetDelay(float seconds) const;
    /// `passes` counts each direction of a back and forth.
    Tween SetLoops(int passes, Loop loop = Loop::Restart) const;
    /// Goes on in a pause.
    Tween SetUnscaled() const;
    Tween OnUpdate(Callback call) const;
    Tween OnComplete(Callback call) const;

    bool IsActive() const;
    /// Ends it where it stands, without completing.
    void Kill() const;
    /// Puts the value back to its start, and ends it.
    void RewindAndKill() const;

    struct State;

private:
    explicit Tween(std::weak_ptr<State> state) : state(std::move(state)) {}
    template <class Change>
    Tween With(Change change) const;

    /// Not clamped, so that curves can overshoot; exact at both ends.
    template <class T>
    static T Blend(T from, T to, float t) {
        if constexpr (std::is_same_v<T, Quat>) {
            return Slerp(from, to, t);
        } else if constexpr (std::is_same_v<T, Color>) {
            return {Blend(from.r, to.r, t), Blend(from.g, to.g, t), Blend(from.b, to.b, t), Blend(from.a, to.a, t)};
        } else {
            return t == 1 ? to : from + (to - from) * t;
        }
    }

    std::weak_ptr<State> state;
};

}  // namespace talvoran
