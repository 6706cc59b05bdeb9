/*
 * Reads keyframed tracks from data and writes their values to objects and component fields.
 * `ReadTarget` has to run before the keys are read, since the channel and field it finds decide
 * how a key is parsed. The keys then become a constant curve. `Apply` takes a value from that
 * curve, mixes it with the starting value during a fade, and passes it to the pose or to the
 * field's setter.
 */
#include "engine/animation/Clip.h"

#include <algorithm>

#include "engine/animation/Easing.h"
#include "engine/scene/Type.h"

namespace talvoran {
namespace {

/// Not clamped, so that easings can overshoot.
Value Blend(const Value& from, const Value& to, float t) {
    // Gives the end value without rounding; at any other `t`, a kind that cannot blend stays at
    // `from`.
    if (t == 1) return to;
    if (to.Holds<double>()) return from.As<float>() + (to.As<float>() - from.As<float>()) * t;
    if (to.Holds<Vec2>()) return from.As<Vec2>() + (to.As<Vec2>() - from.As<Vec2>()) * t;
    if (to.Holds<Vec3>()) return from.As<Vec3>() + (to.As<Vec3>() - from.As<Vec3>()) * t;
    if (to.Holds<Color>()) return Lerp(from.As<Color>(), to.As<Color>(), t);
    if (to.Holds<Quat>()) return Slerp(from.As<Quat>(), to.As<Quat>(), t);
    return from;
}

/// Flags and enumerators travel as numbers too, but are written as words.
bool Blends(const Value& value, const Data& written) {
    // Only the first character counts: `-2.5` and `.5` blend, while a word such as `true` jumps.
    if (value.Holds<double>()) return written.Text().find_first_of("0123456789+-.") == 0;
    return value.Holds<Vec2>() || value.Holds<Vec3>() || value.Holds<Color>() || value.Holds<Quat>();
}

}  // namespace

// Once read, a curve has at least one key and its times never fall, which `At` and `Length` rely
// on.
struct Track::Curve {
    struct Key {
        float time;
        Value value;
        Easing easing;
    };

    std::vector<Key> keys;
    bool blends = true;

    Value At(float time) const {
        // Finds the first key later than `time`. Of two keys at the same moment the second wins
        // from that moment on, which makes a jump. Before the first key its value holds, and after
        // the last key that one's.
        const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (after == keys.begin()) return after->value;
        const Key& before = after[-1];
        if (after == keys.end() || !blends) return before.value;
        // The later key's easing shapes the way to it. From 0 at 0 s to 10 at 2 s, linear, a time
        // of 0.5 is a progress of 0.25 and gives 2.5.
        return Blend(before.value, after->value, Ease(after->easing, InverseLerp(before.time, after->time, time)));
    }
};

float Track::Length() const { return curve->keys.back().time; }

Value Track::Current() const {
    if (!target) return {};
    if (channel == Channel::Field) return field->get(target.Get());
    // The cast holds because `ReadTarget` sets a pose channel only after finding that the target
    // is an object.
    const Pose& pose = static_cast<const Object&>(*target).LocalPose();
    if (channel == Channel::Rotation) return pose.rotation;
    return channel == Channel::Position ? pose.position : pose.scale;
}

void Track::Apply(float time, const Value& from, float weight) const {
    if (!target) return;
    Value value = curve->At(time);
    // Keys hold angles and are blended as such before this conversion, so a way from 0 to 720
    // degrees makes two full turns. As quaternions both ends would be the same rotation.
    if (channel == Channel::Rotation) value = Euler(value.As<Vec3>());
    // A track that jumps takes no part in a fade and writes its value at once.
    if (weight < 1 && curve->blends && !from.IsEmpty()) value = Blend(from, value, weight);

    if (channel == Channel::Field) return field->setter(*target, value);
    auto& object = static_cast<Object&>(*target);
    if (channel == Channel::Position) object.SetLocalPosition(value.As<Vec3>());
    if (channel == Channel::Rotation) object.SetLocalRotation(value.As<Quat>());
    if (channel == Channel::Scale) object.SetLocalScale(value.As<Vec3>());
}

void Track::ReadTarget(const Data& data, Reader& reader) {
    const std::string& text = data.Text();
    // The last colon divides the text: `./Flame:scale` gives the path `./Flame` and the property
    // `scale`.
    const size_t colon = text.rfind(':');
    const std::string path = colon == std::string::npos ? "." : text.substr(0, colon);
    const std::string property = colon == std::string::npos ? text : text.substr(colon + 1);

    if (const size_t dot = property.find('.'); dot != std::string::npos) {
        // With a dot, the first part joins the path: `./A:B.c` resolves `./A:B` and then looks up
        // the field `c`.
        target = reader.Resolve(path + ":" + property.substr(0, dot), data);
        field = target.As<Component>()->Info().FindField(property.substr(dot + 1));
    } else {
        target = reader.Resolve(path, data);
        if (!target.As<Object>()) data.Fail("\"" + path + "\" is not an object");
        if (property == "position") channel = Channel::Position;
        if (property == "rotation") channel = Channel::Rotation;
        if (property == "scale") channel = Channel::Scale;
        field = RecordInfo<Object>().FindField(property);
    }
    // A property other than the three pose words leaves the channel at `Field`, so a misspelt one
    // fails while reading rather than while playing.
    if (channel == Channel::Field && !(field && field->get && field->setter.parse)) {
        data.Fail("\"" + property + "\" is no field that a clip can change");
    }
}

void Track::Read(const Data& data, Reader& reader) {
    for (const Data& entry : data.Entries()) {
        if (entry.Key() != "target" && entry.Key() != "keys" && entry.Key() != "ease") {
            entry.Fail("a track has no field \"" + entry.Key() + "\"");
        }
    }
    ReadTarget(data["target"], reader);
    Easing usualEasing = Easing::Linear;
    if (const Data* ease = data.Find("ease")) ReadValue(*ease, usualEasing, reader);

    Curve read;
    for (const Data& item : data["keys"].Items()) {
        const auto& parts = item.Items();
        if (parts.size() < 2 || parts.size() > 3) item.Fail("a key is [time, value] or [time, value, easing]");
        Curve::Key key{static_cast<float>(parts[0].Number()), {}, usualEasing};
        // Equal times pass, but falling ones would break the binary search in `At`.
        if (!read.keys.empty() && key.time < read.keys.back().time) item.Fail("keys must be in the order of time");
        // A field's own parser reads its keys. A scale may be one number, so 2 means 2 on all
        // three axes.
        if (channel == Channel::Field)
            key.value = field->setter.parse(parts[1], reader);
        else if (channel == Channel::Scale && parts[1].IsScalar())
            key.value = Vec3(static_cast<float>(parts[1].Number()));
        else
            key.value = codec::Parse<Vec3>(parts[1], reader);
        if (parts.size() == 3) ReadValue(parts[2], key.easing, reader);
        // One key that cannot blend makes the whole track jump.
        read.blends = read.blends && Blends(key.value, parts[1]);
        read.keys.push_back(std::move(key));
    }
    if (read.keys.empty()) data.Fail("a track needs keys");
    curve = std::make_shared<const Curve>(std::move(read));
}

void Track::Relink(const Remap& remap) { RelinkValue(target, remap); }

void ClipEvent::Describe(Type<ClipEvent>& type) { type.Field<&ClipEvent::time>().Field<&ClipEvent::calls>(); }

float Clip::Length() const {
    // With a written length of 1, a last key at 1.5 and an event at 2, the result is 2.
    float longest = length;
    for (const Track& track : tracks) longest = std::max(longest, track.Length());
    for (const ClipEvent& event : events) longest = std::max(longest, event.time);
    return longest;
}

void Clip::Describe(Type<Clip>& type) {
    type.Field<&Clip::name>()
        .Field<&Clip::tracks>()
        .Field<&Clip::events>()
        .Field<&Clip::length>()
        .Field<&Clip::speed>()
        .Field<&Clip::loop>()
        .Field<&Clip::trigger>()
        .Field<&Clip::next>();
}

}  // namespace talvoran
