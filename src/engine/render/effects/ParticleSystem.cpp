/*
 * Simulates and draws particles without storing their motion. `Advance` moves the system's own
 * clock, lets `EmitOver` turn rates and bursts into births through `Bear`, and drops outdated
 * births from the front of the queue. `Follow` then rebuilds a particle's state from its birth
 * record and the clock, for counting as well as drawing. `Draw` culls the living particles, sorts
 * them from far to near and adds one quad for each that is visible enough to the draw list.
 * `Play`, `Stop` and `Clear` act on the systems of the object and its children.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/TextureStorage.h"
#include "engine/scene/Type.h"

namespace talvoran {
namespace {

/// At Low a burst makes half its particles: an explosion's fire and smoke are what a frame at Low spends most on in
/// the moments when they fill the most of the screen.
int BurstAtQuality(int count) { return Graphics::settings->quality == Quality::Low ? (count + 1) / 2 : count; }

// Metres per second squared; the `gravity` field multiplies it.
constexpr float worldGravity = 9.81f;

// Each system takes its seed from this shared stream when it is enabled, so its random numbers
// depend on the order of enabling.
PerRun<RandomStream> seeds;

}  // namespace

void ParticleSystem::Enabled() {
    Effect::Enabled();
    dice = RandomStream(seeds->Next());
    if (playOnEnable) Begin();
}

// Run time and debt need no reset here: with `emitting` false, the next `Begin` zeroes them.
void ParticleSystem::Disabled() {
    emitting = false;
    births.clear();
    Effect::Disabled();
}

// A loop that is still emitting keeps its run time and its fractional debt. The last position is
// forgotten in either case, so movement before this call bears no particles by distance.
void ParticleSystem::Begin() {
    if (!emitting || !loop) runTime = owed = 0;
    emitting = IsRunning();
    lastPosition.reset();
}

void ParticleSystem::Play() {
    for (const auto& system : Owner().GetAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
    for (const auto& system : Owner().GetAllInChildren<ParticleSystem>()) system->emitting = false;
}

void ParticleSystem::Clear() {
    for (const auto& system : Owner().GetAllInChildren<ParticleSystem>()) system->births.clear();
}

// More than `maxParticles` would only push out particles born in the same call, so the count is
// capped. All are born at the current clock and pose.
void ParticleSystem::Emit(int count) {
    const Pose pose = Owner().DrawnPose();
    for (int i = std::min(count, maxParticles); i > 0 && IsRunning(); --i) Bear(pose, clock);
}

// The queue may still hold particles whose own life is over, since births leave it by the longest
// possible lifetime. `Follow` tells which ones live.
int ParticleSystem::ParticleCount() const {
    Particle particle;
    return static_cast<int>(std::ranges::count_if(births, [&](const Birth& birth) { return Follow(birth, particle); }));
}

// Births are dropped by the longest lifetime, so none leaves while `Follow` could still show it.
// With lifetimes of 1 to 3 seconds, a particle that lives 1 second stays recorded for 2 more,
// unseen.
void ParticleSystem::Advance(float seconds) {
    if (!IsPlaying() || seconds <= 0) return;
    clock += seconds;
    if (emitting) EmitOver(seconds);
    while (!births.empty() && clock - births.front().time >= lifetime.Largest()) births.pop_front();
}

void ParticleSystem::EmitOver(float seconds) {
    // The lower limit on the duration keeps `fmod` from dividing by zero.
    const float length = std::max(duration, 0.01f), from = runTime, to = runTime + seconds;
    // The span includes its start but not its end, so a burst on the border of two frames fires
    // once. The second test catches a loop that wraps: with a length of 1 and a frame from 0.9 to
    // 1.1, a burst at 0.05 counts as 1.05 and fires.
    for (const Burst& burst : bursts)
        if ((burst.time >= from && burst.time < to) || (loop && burst.time + length < to))
            Emit(BurstAtQuality(burst.count));
    runTime = loop ? std::fmod(to, length) : to;
    // A run that ends in this frame still bears its last share below.
    emitting = loop || to < length;
    if (rate <= 0 && rateOverDistance <= 0) return;

    // Births are spread along the frame's path, so that a fast emitter leaves an even line.
    Pose pose = Owner().DrawnPose();
    const Vec3 end = pose.position;
    // On the first frame and after a jump the path shrinks to a point, so no particles are strewn
    // across the gap.
    const Vec3 start = lastPosition && !IsJump(Distance(*lastPosition, end), seconds) ? *lastPosition : end;
    lastPosition = end;
    const float due =
        rate * (loop ? seconds : std::min(seconds, length - from)) + rateOverDistance * Distance(start, end);
    // With 0.25 owed and 2 due, two are born, at fractions 0.375 and 0.875 of the frame, and 0.25
    // stays owed.
    const int count = std::min(ToInt(owed + due), maxParticles);
    for (int i = 1; i <= count; ++i) {
        const float fraction = Clamp01((i - owed) / due);
        pose.position = Lerp(start, end, fraction);
        // The birth is dated back to when the emitter passed this place, so the particle has
        // already flown for the rest of the frame.
        Bear(pose, clock - seconds * (1 - fraction));
    }
    // Only the fraction is carried over. Whole particles cut off by `maxParticles` are not made up
    // for later.
    owed = std::fmod(owed + due, 1.0f);
}

void ParticleSystem::Bear(const Pose& pose, double time) {
    // In `Self` space births are recorded about the origin, and `Draw` adds the object's pose.
    const Pose origin = space == Space::World ? pose : Pose();
    // The box grows with each birth and starts anew only when the queue is empty, so it may be
    // larger than the present births need.
    birthplaces = births.empty() ? Bounds{origin.position}
                                 : Bounds::Between(glm::min(birthplaces.Min(), origin.position),
                                                   glm::max(birthplaces.Max(), origin.position));
    births.push_back({time, origin.position, origin.rotation, std::abs(pose.scale.x), dice.Next()});
    if (std::ssize(births) > maxParticles) births.pop_front();
}

// Every random trait is drawn again from the birth's seed, so the order of the draws must stay the
// same from call to call. When it returns false, `particle` is left unset.
bool ParticleSystem::Follow(const Birth& birth, Particle& particle) const {
    RandomStream own(birth.seed);
    const float life = lifetime.Pick(own), time = static_cast<float>(clock - birth.time);
    // This also turns away a life of zero before the age is divided by it.
    if (time >= life) return false;

    Vec3 offset, direction = Axis::Forward;
    const float around = own.Range(0.0f, 2 * Pi);
    switch (shape) {
        case Shape::Sphere:
            direction = own.OnUnitSphere();
            offset = direction * (radius * std::sqrt(own.Value()));
            break;
        case Shape::Cone: {
            const Vec3 outward(std::cos(around), std::sin(around), 0);
            // The square root spreads starts evenly over the disc, and the tilt grows toward the
            // rim. For a value of 0.25 and an angle of 30, a particle starts at half the radius
            // and leans 15 degrees.
            const float out = std::sqrt(own.Value()), tilt = out * angle * DegToRad;
            direction = outward * std::sin(tilt) + Axis::Forward * std::cos(tilt);
            offset = outward * (radius * out);
            break;
        }
        case Shape::Box: offset = (Vec3{own.Value(), own.Value(), own.Value()} - 0.5f) * box; break;
        case Shape::Ring:
            direction = {std::cos(around), 0, std::sin(around)};
            offset = direction * radius;
            break;
    }

    // The exact course under constant gravity and a drag proportional to the speed.
    const Vec3 launch = birth.rotation * direction * (speed.Pick(own) * birth.scale);
    const Vec3 pull(0, -worldGravity * gravity, 0);
    // Without noticeable drag the plain formulas serve, as the others divide by `drag`.
    const bool dragged = drag > 0.01f;
    // With a drag of 2, after 1 second about 0.14 of the launch speed is kept and 0.43 seconds'
    // worth of flight is covered.
    const float kept = dragged ? std::exp(-drag * time) : 1, coasted = dragged ? (1 - kept) / drag : time;
    const float fallen = dragged ? (time - coasted) / drag : time * time / 2;
    particle.position = birth.position + birth.rotation * offset * birth.scale + launch * coasted + pull * fallen;
    particle.velocity = launch * kept + pull * coasted;
    particle.age = time / life;
    particle.size = size.Pick(own) * birth.scale * Along(sizeOverLife, particle.age, 1.0f);
    particle.turn = own.Range(0.0f, 2 * Pi) + spin.Pick(own) * DegToRad * time;
    return true;
}

Bounds ParticleSystem::WorldBounds() const {
    if (births.empty()) return {Owner().Position()};
    // `max` needs at least one element, hence the test for empty.
    const float life = lifetime.Largest(), growth = sizeOverLife.empty() ? 1 : std::ranges::max(sizeOverLife);
    const float spread = radius + Length(box) + speed.Largest() * (life + stretch) + size.Largest() * growth;
    // Drag is left out, which can only make the reach too long.
    const float reach = spread * births.back().scale + std::abs(gravity) * worldGravity * life * life / 2;
    return {space == Space::World ? birthplaces.center : Owner().DrawnPose().position, birthplaces.extents + reach};
}

void ParticleSystem::Draw(DrawList& list) {
    const View& view = list.view;
    if (births.empty() || !view.frustum.Touches(WorldBounds())) return;

    Pose frame = space == Space::World ? Pose() : Owner().DrawnPose();
    // `Follow` has already applied the scale recorded at birth; the object's scale would count
    // twice.
    frame.scale = Vec3(1);
    std::vector<std::pair<float, Particle>> seen;
    for (const Birth& birth : births) {
        Particle particle;
        if (!Follow(birth, particle)) continue;
        particle.position = frame.Apply(particle.position);
        particle.velocity = frame.rotation * particle.velocity;
        if (view.frustum.Touches(particle.position, particle.size + Length(particle.velocity) * stretch))
            seen.emplace_back(Dot(particle.position - view.eye, view.forward), particle);
    }
    if (seen.empty()) return;
    // Blending needs the farthest first. A stable sort keeps equal depths in order of birth.
    std::ranges::stable_sort(seen, std::greater(), [](const auto& entry) { return entry.first; });

    const Material& look = *SharedMaterial();
    const Texture& picture = look.main.texture ? *look.main.texture : SoftSpot();
    list.BeginQuads(&picture, seen[seen.size() / 2].second.position, order);
    // A particle large on the screen is drawn no further than its picture shows: a puff of smoke shows nothing in a
    // fifth of its square, along its edges, and the renderer pays as much for a clear pixel as for any other. Smaller
    // ones may read smaller levels of the picture, which reach further, and cost little anyway. The picture stands
    // upright on a quad, so its top is the quad's `up` side.
    const Rect shown = picture.GetStorage().shownPart,
               part{shown.x, 1 - shown.y - shown.height, shown.width, shown.height};
    const float trimmedFrom = static_cast<float>(std::max(picture.Width(), picture.Height())) / 4;
    const bool trims = shown != Rect{0, 0, 1, 1} && shown.width > 0 && shown.height > 0;
    for (const auto& [depth, particle] : seen) {
        Color tint = Along(colorOverLife, particle.age, Color()) * color * look.color;
        // What would fill the picture fades away: it would blind the player, and cost more than all the rest.
        if (!view.orthographic) tint.a *= InverseLerp(particle.size * 0.9f, particle.size * 1.8f, depth);
        // A particle 2 metres across has faded out at a depth of 1.8 and is full from 3.6.
        if (tint.a < 0.01f) continue;

        const float half = particle.size / 2, cosine = std::cos(particle.turn) * half,
                    sine = std::sin(particle.turn) * half;
        Vec3 right = view.right * cosine + view.up * sine, up = view.up * cosine - view.right * sine;
        if (stretch > 0) {
            const Vec3 away = Normalized(particle.position - view.eye),
                       side = Normalized(Cross(particle.velocity, away));
            // A particle flying straight along the line of sight has no side, and keeps its turned
            // square.
            if (side != Vec3(0)) {
                right = side * half;
                // At 10 metres per second and a stretch of 0.1, the quad grows 1 metre longer in
                // all.
                up = Cross(away, side) * half + particle.velocity * (stretch / 2);
            }
        }
        const float glow = Along(glowOverLife, particle.age, look.shading == Shading::Additive ? 1.0f : 0.0f);
        const Rgba8 shade = list.Shade(InLight(view, look, tint, glow), glow, look.fog ? particle.position : view.eye);
        // Both sides are multiplied by the depth. A picture of 256 pixels is trimmed from about 64
        // pixels on the screen.
        if (trims && particle.size * view.focalLength >= trimmedFrom * (view.orthographic ? 1 : depth)) {
            // The quad's axes run from -1 to 1: a part from 0.2 to 0.6 has its centre at -0.2.
            const Vec3 center =
                particle.position + right * (2 * part.x + part.width - 1) + up * (2 * part.y + part.height - 1);
            list.AddQuad(center, right * part.width, up * part.height, shade, part);
        } else {
            list.AddQuad(particle.position, right, up, shade);
        }
    }
}

void ParticleSystem::Burst::Describe(Type<Burst>& type) { type.Field<&Burst::time>().Field<&Burst::count>(); }

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    using Self = ParticleSystem;
    type.Base<Renderer>().Field<&Self::duration>().Field<&Self::loop>().Field<&Self::playOnEnable>();
    type.Field<&Self::rate>().Field<&Self::rateOverDistance>().Field<&Self::bursts>();
    type.Field<&Self::maxParticles>().Field<&Self::shape>().Field<&Self::radius>();
    type.Field<&Self::angle>().Field<&Self::box>().Field<&Self::space>();
    type.Field<&Self::lifetime>().Field<&Self::speed>().Field<&Self::size>();
    type.Field<&Self::spin>().Field<&Self::gravity>().Field<&Self::drag>();
    type.Field<&Self::stretch>().Field<&Self::sizeOverLife>();
    type.Field<&Self::colorOverLife>().Field<&Self::glowOverLife>();
    type.Operation("Play", &Self::Play)
        .Operation("Stop", &Self::Stop)
        .Operation("Clear", &Self::Clear)
        .Operation("Emit", &Self::Emit);
}
TALVORAN_COMPONENT(ParticleSystem);

}  // namespace talvoran
