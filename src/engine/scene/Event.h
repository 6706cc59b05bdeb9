#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Guard.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Value.h"

namespace talvoran {

class Data;
class Reader;
class Remap;
struct Operation;

using Callback = std::function<void()>;

/// The listeners that data has wired to an event:
///
///     onFlash: ["Picket:ShipAI.Reactivate", {call: "Lamp:SetActive", with: false}]
///
/// A call names an object (see Loader.h), then one of its own operations or `Component.operationOrField`. Without
/// `with`, an operation that takes a value gets the event's first one.
class WiredEvent {
public:
    void Read(const Data& data, Reader& reader);
    void Relink(const Remap& remap);

protected:
    struct Wire {
        Ref<Entity> target;
        const Operation* operation;
        Value constant;
    };
    static void Run(const std::vector<Wire>& wires, const Value& passed);

    std::vector<Wire> wires;
};

/// Calls its wired listeners and then its subscribers, at once and in order. Those added or removed meanwhile take
/// effect the next time; dead ones are skipped; an error in one is logged and does not keep the others from running.
template <class... Args>
class Event : public WiredEvent {
public:
    using Listener = std::function<void(Args...)>;

    /// Listens for as long as `owner` lives. The number returned is for `Unsubscribe`.
    int Subscribe(Ref<Entity> owner, Listener listener) {
        std::erase_if(subscribers, [](const Subscriber& each) { return each.IsDead(); });
        subscribers.push_back({++lastId, owner, std::move(listener)});
        return lastId;
    }
    int Subscribe(Listener listener) { return Subscribe(nullptr, std::move(listener)); }
    template <class Owner, class Base, class Result, class... Params>
    int Subscribe(Owner* owner, Result (Base::*method)(Params...)) {
        return Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }
    void Unsubscribe(int id) {
        std::erase_if(subscribers, [id](const Subscriber& each) { return each.id == id; });
    }
    void Unsubscribe(const Entity* owner) {
        std::erase_if(subscribers, [owner](const Subscriber& each) { return each.owner.Target() == owner; });
    }
    /// Drops the subscribers; what data has wired stays.
    void UnsubscribeAll() { subscribers.clear(); }
    bool IsEmpty() const { return wires.empty() && subscribers.empty(); }

    void operator()(Args... args) const {
        const std::vector<Subscriber> snapshot = subscribers;
        if (!wires.empty()) Run(std::vector(wires), First(args...));
        for (const Subscriber& each : snapshot)
            if (!each.IsDead()) Guard(each.owner.Target(), "an event", [&] { each.listener(args...); });
    }

    /// A copy of a template takes over its wiring, but not its subscribers.
    void CopyWiring(const Event& source) { wires = source.wires; }

private:
    struct Subscriber {
        int id;
        Ref<Entity> owner;
        Listener listener;

        bool IsDead() const { return owner.WasSet() && !owner; }
    };
    static Value First() { return {}; }
    static Value First(const auto& first, const auto&...) { return first; }

    std::vector<Subscriber> subscribers;
    int lastId = 0;
};

}  // namespace talvoran
