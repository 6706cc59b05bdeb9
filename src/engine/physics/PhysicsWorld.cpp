/*
 * Runs the physics step: moves the bodies, finds the pairs of colliders that touch, lets flying
 * bodies land and tells game objects what changed. FindPairs sorts the colliders along x and asks
 * Test about those whose bounds overlap. The sorted result stays in touching, where the next step
 * compares it with its own and Test looks up pairs that did not move. Pairs point at proxies, so
 * Step has to drop dead pairs before dead proxies.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/scene/Phase.h"
#include "engine/system/Data.h"

namespace talvoran {
namespace {

using geometry::FromBullet;

PerRun<PhysicsWorld> world;

const PhaseHook stepping(Phase::Physics, [] { world->Step(); });
const PhaseHook checking(Phase::ContentCheck, [] { PhysicsWorld::Current(); });

int ReadLayer(const std::string& name, const Data& place) {
    if (!Data::Load("layers.yaml")["layers"].Find(name)) place.Fail("unknown layer \"" + name + "\"");
    return LayerNamed(name);
}

/// Tells one side of a pair: the collider's object, then its body's.
void Tell(const Collider& collider, std::string_view hookName, const std::function<void(Component&)>& hook) {
    Object& object = collider.Owner();
    const Ref<Body> body = collider.AttachedBody();
    Notify(object, hookName, hook);
    // An object that carries both the collider and the body is told only once.
    if (body && &body->Owner() != &object) Notify(body->Owner(), hookName, hook);
}

}  // namespace

PhysicsWorld& PhysicsWorld::Current() { return *world; }

PhysicsWorld::PhysicsWorld() {
    layersMet.fill(LayerMask(0));
    for (const Data& entry : Data::Load("layers.yaml")["contacts"].Entries()) {
        const int layer = ReadLayer(entry.Key(), entry);
        for (const Data& item : entry.Items()) {
            const int other = ReadLayer(item.Text(), item);
            // Set both ways, since FindPairs checks the mask of one side only. If layer 2 lists
            // layer 5, layer 2 gains bit 5 and layer 5 gains bit 2.
            layersMet[layer].bits |= 1u << other;
            layersMet[other].bits |= 1u << layer;
        }
    }
}

ColliderProxy& PhysicsWorld::Add(Collider& collider) {
    // Each proxy is allocated on its own, so the references handed out and the pointers in pairs
    // still hold when the vector grows.
    return *proxies.emplace_back(
        std::make_unique<ColliderProxy>(ColliderProxy{&collider, &collider.Owner(), ++lastId}));
}

void PhysicsWorld::Step() {
    // A pair dropped here is missing from before as well, so disabling a collider brings no
    // TriggerExited.
    std::erase_if(touching, [](const Pair& pair) { return !pair.first->collider || !pair.second->collider; });
    std::erase_if(proxies, [](const auto& proxy) { return !proxy->collider; });
    for (Body* body : bodies) body->Move();

    // FindPairs runs before the exchange takes place, so Test still sees the previous step's pairs
    // in touching.
    const std::vector<Pair> before = std::exchange(touching, FindPairs());
    for (const Pair& pair : touching) Land(pair);

    // From here on game code runs. It may enable and disable colliders, but proxies stay until the next step.
    for (const Pair& pair : before) {
        if (pair.isTrigger && !std::binary_search(touching.begin(), touching.end(), pair)) Announce(pair, false);
    }
    for (const Pair& pair : touching) {
        if (!std::binary_search(before.begin(), before.end(), pair)) Announce(pair, true);
    }
}

std::vector<PhysicsWorld::Pair> PhysicsWorld::FindPairs() {
    spans.clear();
    for (const auto& proxy : proxies) {
        proxy->Follow();
        const std::uint32_t meets = layersMet.at(proxy->layer).bits;
        if (meets != 0)
            spans.push_back({proxy->bounds.min.x(), proxy->bounds.max.x(), 1u << proxy->layer, meets, proxy.get()});
    }
    std::ranges::sort(spans, {}, &Span::from);

    std::vector<Pair> found;
    for (auto a = spans.begin(); a != spans.end(); ++a) {
        // The spans are sorted by their start. For 0..3, 2..5 and 4..6, the first is paired with
        // the second, and the third ends its search, as 4 lies beyond 3.
        for (auto b = a + 1; b != spans.end() && b->from <= a->to; ++b) {
            if (!(a->meets & b->layerBit) || !a->proxy->bounds.Overlaps(b->proxy->bounds)) continue;
            if (const auto pair = Test(*a->proxy, *b->proxy)) found.push_back(*pair);
        }
    }
    // Cleared only after the last Test, as one proxy can be part of many pairs.
    for (const auto& proxy : proxies) proxy->moved = false;
    std::sort(found.begin(), found.end());
    return found;
}

std::optional<PhysicsWorld::Pair> PhysicsWorld::Test(ColliderProxy& a, ColliderProxy& b) const {
    if (a.id > b.id) return Test(b, a);
    Pair pair{&a, &b, a.collider->isTrigger || b.collider->isTrigger};
    if (!a.moved && !b.moved) {
        // Neither side has moved, so the last answer is used again: a pair that is not in touching
        // did not touch.
        const auto known = std::lower_bound(touching.begin(), touching.end(), pair);
        return known != touching.end() && !(pair < *known) ? std::optional(*known) : std::nullopt;
    }
    if (a.object == b.object) return std::nullopt;
    const auto hit = geometry::Touch(a.shape, b.shape);
    if (!hit) return std::nullopt;
    // Two colliders without a body must not pass for parts of the same one, hence the check for
    // null.
    if (const Ref<Body> body = a.collider->AttachedBody(); body && body == b.collider->AttachedBody())
        return std::nullopt;
    pair.hit = *hit;
    return pair;
}

void PhysicsWorld::Land(const Pair& pair) {
    if (pair.isTrigger) return;
    const auto flying = [](const ColliderProxy& proxy) {
        const Ref<Body> body = proxy.collider->AttachedBody();
        return body && !body->isKinematic ? body : nullptr;
    };
    // Pieces of one wreck start out in a heap, so flying bodies pass through each other.
    const Ref<Body> first = flying(*pair.first), second = flying(*pair.second);
    // The normal points at the first collider, so it is turned round for the second. This runs at
    // every step of a touch, not just when it begins.
    if (first && !second) first->LandOn(FromBullet(pair.hit.normal));
    if (second && !first) second->LandOn(-FromBullet(pair.hit.normal));
}

void PhysicsWorld::Announce(const Pair& pair, bool began) {
    if (!pair.first->collider || !pair.second->collider) return;
    // Each side hears of the touch even if the other has just switched itself off over it, as a spent shot does.
    const Ref<Collider> colliders[] = {pair.first->collider, pair.second->collider};
    for (const int side : {0, 1}) {
        const ColliderProxy& own = side == 0 ? *pair.first : *pair.second;
        const Ref<Collider> other = colliders[1 - side];
        // The collider is read anew for each side, because hooks of the first may have disabled
        // the second, which then hears nothing.
        if (!own.collider || !other) continue;
        if (pair.isTrigger) {
            const auto hook = began ? &Component::TriggerEntered : &Component::TriggerExited;
            Tell(*own.collider, began ? "TriggerEntered" : "TriggerExited",
                 [&](Component& each) { (each.*hook)(*other); });
        } else {
            const Ref<Body> body = other->AttachedBody();
            const Contact contact{other, body, body ? body->Owner() : other->Owner(), FromBullet(pair.hit.point),
                                  FromBullet(side == 0 ? pair.hit.normal : -pair.hit.normal)};
            Tell(*own.collider, "Collided", [&](Component& each) { each.Collided(contact); });
        }
    }
}

}  // namespace talvoran
