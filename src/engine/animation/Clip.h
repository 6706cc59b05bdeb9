#pragma once

#include <memory>
#include <string>

#include "engine/scene/Event.h"
#include "engine/system/List.h"

namespace talvoran {

struct Field;
template <class T>
class Type;

/// The course of one value through a clip:
///
///     {target: "./Flame:scale", ease: SineEaseOut, keys: [[0, 0.1], [0.4, [1, 1, 3]], [0.5, 1, Linear]]}
///
/// The target is an object's path, then its local `position`, `rotation` (degrees, which may go past 360) or `scale`,
/// its `active`, or `Component.field`. Without a path it is the animator's own object. A key is a time in seconds, a
/// value, and perhaps its own easing for the way to it. Numbers, vectors and colours blend; all else jumps at its key.
class Track {
public:
    float Length() const;
    /// What the target holds now; empty when it has gone.
    Value Current() const;
    /// Writes the value at `time`. With a `weight` below 1, only that part of the way to it from `from`.
    void Apply(float time, const Value& from = {}, float weight = 1) const;

    void Read(const Data& data, Reader& reader);
    void Relink(const Remap& remap);

private:
    enum class Channel { Position, Rotation, Scale, Field };
    struct Curve;

    void ReadTarget(const Data& data, Reader& reader);

    Ref<Entity> target;
    Channel channel = Channel::Field;
    const Field* field = nullptr;
    std::shared_ptr<const Curve> curve;  ///< shared by all copies of a template
};

/// Calls that a clip makes when it passes a moment.
struct ClipEvent {
    float time = 0;  ///< seconds
    Event<> calls;

    static void Describe(Type<ClipEvent>& type);
};

/// A named piece of keyframed motion.
struct Clip {
    std::string name;
    List<Track> tracks;
    List<ClipEvent> events;
    float length = 0;  ///< seconds; never less than its last key or event
    float speed = 1;
    bool loop = false;
    std::string trigger;  ///< `Animator::SetTrigger` starts it by this word
    std::string next;     ///< the clip that follows it

    float Length() const;

    static void Describe(Type<Clip>& type);
};

}  // namespace talvoran
