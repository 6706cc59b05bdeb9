/*
 * Checks which contacts colliders report and where rays and swept capsules meet shapes and land. A
 * witness component writes each contact as a line of text into a list shared by all witnesses, and
 * the fixture runs a few frames and takes the list's lines out to compare them. Since the list is
 * emptied each time, a test sees just what happened since it last asked, and the order of moves
 * and questions matters. The casting tests ask straight after moving things, with no frame in
 * between.
 */
#include "engine/physics/Physics.h"

#include "engine/math/Random.h"
#include "engine/render/landscape/Terrain.h"
#include "engine/scene/Type.h"
#include "support/Play.h"

namespace talvoran {
namespace {

using Lines = std::vector<std::string>;

// Shared by the witnesses of a scene; the order of its lines is the order in which the contacts
// were told.
PerRun<Lines> heard;

struct TouchWitness : Component {
    bool spent = false;  ///< switches itself off at its first touch, like a shot

    void Note(const std::string& what, const Object& other) {
        // Written down before switching off, so that a spent shot still leaves its one line.
        heard->push_back(Owner().name + what + other.name);
        if (spent) Owner().SetActive(false);
    }
    void Collided(const Contact& contact) override { Note(" hits ", *contact.object); }
    void TriggerEntered(Collider& other) override { Note(" meets ", other.Owner()); }
    void TriggerExited(Collider& other) override { Note(" leaves ", other.Owner()); }

    // Lets a scene file set the field by name, as the shot below does.
    static void Describe(Type<TouchWitness>& type) { type.Field<&TouchWitness::spent>(); }
};
TALVORAN_COMPONENT(TouchWitness);

class Contacts : public Play {
protected:
    // One frame is one physics step, so frame counts are step counts.
    Contacts() { frameTime = Time::StepLength; }

    Lines Heard() {
        RunFrames(3);
        return std::exchange(*heard, {});
    }

    /// 24 km of jagged land around the origin, up to 600 m high.
    const Terrain& AddLand() {
        std::vector<float> samples(257 * 257);
        // Heights from 0 to 1 are scaled by the terrain's 600 m. The 257 samples a side make 256
        // cells of 93.75 m.
        for (float& sample : samples) sample = Random::Value();
        const Ref<Object> land = Object::Create("Land");
        land->layer = LayerNamed("Ground");
        land->SetPosition({-12000, 0, -12000});
        Terrain& terrain = land->Add<Terrain>();
        terrain.size = {24000, 600, 24000};
        terrain.heights = std::make_shared<HeightField>(257, samples);
        land->Add<Collider>().shape = Collider::Shape::HeightField;
        return terrain;
    }
};

TEST_F(Contacts, ATriggerReportsEachEntryAndExitOnceButNoExitOnDeactivation) {
    OpenYaml(R"(
- {name: Jet, layer: Airframe, components: {Collider: {shape: Sphere, radius: 5}}}
- {name: Shot, layer: PlayerShot, components: {Collider: {}}}
- {name: Zone, layer: Zone, active: false, components: {Collider: {size: [20000, 9000, 20000], isTrigger: true}, TouchWitness: {}}})");
    Object& jet = Named("Jet");
    Named("Zone").SetActive(true);
    EXPECT_EQ(Heard(), Lines{"Zone meets Jet"});
    // The zone ends at 10000 and the jet's radius is 5, so at 10004.9 they still touch.
    jet.SetPosition({10004.9f, 0, 0});
    EXPECT_EQ(Heard(), Lines{});
    // Four metres out on both axes is 5.66 m from the corner, more than the radius of 5.
    jet.SetPosition({10004, 0, 10004});  // off the corner, though the bounds still overlap
    EXPECT_EQ(Heard(), Lines{"Zone leaves Jet"});
    jet.SetPosition({});
    EXPECT_EQ(Heard(), Lines{"Zone meets Jet"});
    // Off and on again between two frames gives a new entry and no exit. The shot, inside the zone
    // throughout, is never mentioned, as its layer does not meet the zone's.
    jet.SetActive(false);
    jet.SetActive(true);
    EXPECT_EQ(Heard(), Lines{"Zone meets Jet"});
    jet.DestroyNow();
    EXPECT_EQ(Heard(), Lines{});
}

TEST_F(Contacts, ASpentShotHitsOnlyOneOfTwoTargets) {
    OpenYaml(R"(
- {name: Shot, layer: PlayerShot, components: {Collider: {shape: Capsule, height: 40, isTrigger: true}, TouchWitness: {spent: true}}}
- {name: First, layer: Enemy, position: [0, 0, 15], components: {Collider: {}, TouchWitness: {}}}
- {name: Second, layer: Enemy, position: [0, 0, -15], components: {Collider: {}, TouchWitness: {}}})");
    // The capsule reaches 20 m either way and overlaps both targets at 15 m. The first contact is
    // told to both sides although the shot switches itself off in its own callback; the second
    // target hears nothing.
    EXPECT_EQ(Heard(), (Lines{"Shot meets First", "First meets Shot"}));
}

TEST_F(Contacts, AJetMovedByItsPoseHitsLandEvenWhenItJumpsThroughTheSurface) {
    OpenYaml(R"(
- name: Jet
  position: [11000, 700, -11000]
  components: {Body: {isKinematic: true}, TouchWitness: {}}
  children: [{layer: Airframe, components: {Collider: {size: [8, 2, 12]}}}])");
    const Terrain& land = AddLand();
    Object& jet = Named("Jet");
    EXPECT_EQ(Heard(), Lines{});
    // The box is 2 m high: half a metre of clearance at its centre sinks its underside by half a
    // metre, and -30 puts it wholly beneath the surface in one jump. The collider sits on a child,
    // yet the contact goes to the body's object.
    for (const float clearance : {0.5f, -30.0f}) {
        jet.SetPosition({11000, land.HeightAt(jet.Position()) + clearance, -11000});
        EXPECT_EQ(Heard(), Lines{"Jet hits Land"});
        jet.Translate({0, 200, 0});
        EXPECT_EQ(Heard(), Lines{});
    }
}

TEST_F(Contacts, ADroppedBodyStopsOnTheGroundAndCanBeThrownAgain) {
    OpenYaml(R"(
- {name: Sea, layer: Water, position: [0, -50, 0], components: {Collider: {size: [100000, 100, 100000]}}}
- {name: Crate, position: [9000, 20, 0], components: {Body: {velocity: [3, 0, 0]}, Collider: {}, TouchWitness: {}}})");
    Run(4s);
    EXPECT_EQ(Heard(), Lines{"Crate hits Sea"});
    const Vec3 rest = Named("Crate").Position();
    // Falling 20 m takes about 2 s, in which 3 m/s carries it 6 m on from 9000. It must then stop
    // dead rather than slide.
    EXPECT_NEAR(rest.x, 9006, 0.2f);
    EXPECT_NEAR(rest.y, 0.3f, 0.25f);
    Run(2s);
    EXPECT_EQ(Named("Crate").Position(), rest);
    Find<Body>().Push({0, 10, 0});
    Run(1s);
    // Thrown up at 10 m/s, after one second it is 10 - 4.9 = 5.1 m higher.
    EXPECT_NEAR(Named("Crate").Position().y, rest.y + 5, 0.4f);
}

TEST_F(Contacts, CastsFindEveryShapeWhereItHasJustBeenPut) {
    OpenYaml(R"(
- {name: Box, layer: Enemy, rotation: [0, 90, 0], components: {Collider: {size: [4, 4, 30]}}}
- {name: Sphere, layer: Enemy, scale: 2, components: {Collider: {shape: Sphere, radius: 1}}}
- {name: Capsule, layer: Enemy, components: {Collider: {shape: Capsule, radius: 1, height: 4}}}
- {name: Mesh, layer: Enemy, scale: [9, 9, 4], components: {Collider: {shape: Mesh, mesh: cube}}})");
    // Each shape's near face is 2 m before its centre: the box turned so that its 4 m side lies
    // along the ray, the sphere doubled in scale, the capsule and the cube 4 m long. The same
    // numbers therefore serve for all four.
    const Vec3 place(11000, 500, 11000), eye = place - Vec3(0, 0, 3000);
    for (const char* name : {"Box", "Sphere", "Capsule", "Mesh"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Physics::Raycast(eye, Axis::Forward));
        Named(name).SetPosition(place);

        // The direction is not of unit length, but the distance must still come back in metres.
        const CastHit ray = Physics::Raycast(eye, {0, 0, 7}).value();
        EXPECT_EQ(ray.object->name, name);
        EXPECT_NEAR(ray.distance, 2998, 0.02f);
        EXPECT_LT(Angle(ray.normal, -Axis::Forward), 2);
        EXPECT_FALSE(Physics::Linecast(eye, place - Vec3(0, 0, 2.1f)));
        EXPECT_FALSE(Physics::Raycast(eye, Axis::Forward, Physics::Endless, ~LayerMask::Of("Enemy")));

        const Vec3 tail = place - Vec3(0, 0, 30), nose = place - Vec3(0, 0, 15);
        const CastHit swept = Physics::CapsuleCast(tail, nose, 0.2f, Axis::Forward, 15).value();
        // From the nose 15 m before the centre, less 2 m of shape and 0.2 m of the capsule's own
        // radius, 12.8 m are left; a reach of 12.7 falls short.
        EXPECT_NEAR(swept.distance, 12.8f, 0.02f);
        EXPECT_LT(Distance(swept.point, ray.point), 0.05f);
        EXPECT_FALSE(Physics::CapsuleCast(tail, nose, 0.2f, Axis::Forward, 12.7f));

        EXPECT_EQ(Physics::OverlapSphere(nose, 13.1f).size(), 1u);
        EXPECT_EQ(Physics::OverlapSphere(nose, 12.9f).size(), 0u);
        // A ray starting inside a solid shape does not find it, while a mesh is met at its
        // triangles from within.
        EXPECT_EQ(Physics::Raycast(place, Axis::Up).has_value(), name == std::string("Mesh"));
        // Clears the place, or the next shape's first ray would find this one.
        Named(name).SetActive(false);
    }
}

TEST_F(Contacts, LongRaysAndMissileSweepsMeetTheLandWhereItIsDrawn) {
    OpenYaml();
    const Terrain& land = AddLand();
    for (int i = 0; i < 300; ++i) {
        // Starts above the highest land, and up to 3 km beyond its edges, where a hit is expected
        // as well.
        const Vec3 origin(Random::Range(-15000.f, 15000.f), 650, Random::Range(-15000.f, 15000.f));
        const Vec3 direction = i % 3 == 0 ? -Axis::Up : Euler(Random::Range(7.f, 60.f), i * 15.f, 0) * Axis::Forward;
        const auto found = Physics::Raycast(origin, direction);
        ASSERT_TRUE(found) << i;
        const CastHit& hit = *found;
        ASSERT_NEAR(hit.point.y, land.HeightAt(hit.point), 0.1f) << i;
        // Walks the ray in 5 m steps to show that it did not pass under a ridge before the hit it
        // reported.
        for (float distance = 0; distance < hit.distance - 1; distance += 5) {
            const Vec3 passed = origin + direction * distance;
            ASSERT_GT(passed.y, land.HeightAt(passed) - 0.1f) << i;
        }
        const Vec3 nose = hit.point - direction * 10.0f;
        const auto swept = Physics::CapsuleCast(nose - direction * 15.0f, nose, 0.2f, direction, 15);
        ASSERT_TRUE(swept) << i;
        // The nose starts 10 m before the ray's hit, and the capsule's thickness makes it touch
        // sooner.
        ASSERT_LT(swept->distance, 10) << i;
    }
}

}  // namespace
}  // namespace talvoran
