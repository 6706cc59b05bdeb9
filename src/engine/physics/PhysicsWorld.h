#pragma once

// Private to the physics module: it brings in Bullet.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/Geometry.h"
#include "engine/physics/Physics.h"

namespace talvoran {

/// A collider from one enabling to the next disabling. A pooled shot gets a new one for each flight, and so starts
/// out touching nothing.
struct ColliderProxy {
    Collider* collider;  ///< null once disabled
    const Object* object;
    std::uint64_t id;  ///< rises with each enabling, and fixes the order of results and notices
    bool placed = false;
    bool moved = true;  ///< since the last search for contacts
    unsigned poseVersion = 0;
    int layer = 0;
    geometry::Aabb bounds;
    geometry::Shape shape;

    static geometry::Shape ShapeOf(const Collider& collider);
    /// Catches up with the object.
    void Follow();
};

/// All running bodies and colliders, and who touches whom.
class PhysicsWorld {
public:
    /// Bodies and colliders are enabled first, so that they answer whatever the game asks while it is being created.
    static constexpr int componentOrder = -900;

    static PhysicsWorld& Current();
    PhysicsWorld();

    void Add(Body& body) { bodies.push_back(&body); }
    void Remove(Body& body) { std::erase(bodies, &body); }
    ColliderProxy& Add(Collider& collider);

    void Step();

    template <class Visit>
    void ForColliders(const geometry::Aabb& region, LayerMask mask, Visit visit) {
        for (const auto& proxy : proxies) {
            if (!proxy->collider || !mask.Has(proxy->object->layer)) continue;
            proxy->Follow();
            if (proxy->bounds.Overlaps(region)) visit(*proxy);
        }
    }

private:
    struct Pair {
        ColliderProxy *first, *second;  ///< the older one first
        bool isTrigger = false;
        geometry::Hit hit;  ///< its normal points at the first

        bool operator<(const Pair& other) const {
            return first->id != other.first->id ? first->id < other.first->id : second->id < other.second->id;
        }
    };

    /// A collider's place in the sweep along x.
    struct Span {
        float from, to;
        std::uint32_t layerBit, meets;
        ColliderProxy* proxy;
    };

    std::vector<Pair> FindPairs();
    std::optional<Pair> Test(ColliderProxy& a, ColliderProxy& b) const;
    static void Land(const Pair& pair);
    static void Announce(const Pair& pair, bool began);

    std::array<LayerMask, 32> layersMet;
    std::vector<Body*> bodies;
    std::vector<std::unique_ptr<ColliderProxy>> proxies;
    std::vector<Pair> touching;  ///< sorted
    std::vector<Span> spans;     ///< kept only for its memory
    std::uint64_t lastId = 0;
};

}  // namespace talvoran
