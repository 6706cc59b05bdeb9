#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace talvoran {

/// Whatever a `Ref` can point at: an object or a component.
class Entity {
public:
    Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    /// False once destroyed. The memory lasts until the frame ends, so code that is running can finish.
    bool IsAlive() const { return generations[slot] == generation; }

private:
    friend class RefBase;
    friend class World;

    /// Makes every handle to this read as absent.
    void Expire();

    static inline std::vector<std::uint32_t> generations;
    std::uint32_t slot;
    std::uint32_t generation;
};

class RefBase {
public:
    explicit operator bool() const { return entity && Entity::generations[slot] == generation; }
    /// Handles are equal when they lead to the same thing, or are both absent.
    bool operator==(const RefBase& other) const { return Target() == other.Target(); }
    Entity* Target() const { return *this ? entity : nullptr; }
    /// Whether this ever led somewhere, even if the target has gone since.
    bool WasSet() const { return entity != nullptr; }

protected:
    RefBase() = default;
    explicit RefBase(const Entity* target) : entity(const_cast<Entity*>(target)) {
        if (target) slot = target->slot, generation = target->generation;
    }
    [[noreturn]] static void ThrowAbsent(const std::type_info& pointerType);

private:
    Entity* entity = nullptr;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

/// A weak handle to an object or component. It reads as absent once its target is destroyed; following an absent
/// handle raises an error, which the engine logs at the hook, routine or event before the game goes on.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : RefBase(target) {}
    Ref(T& target) : RefBase(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other) : RefBase(other) {}

    /// Null when absent. Do not keep the pointer beyond the frame.
    T* Get() const { return static_cast<T*>(Target()); }
    T& operator*() const {
        if (!*this) [[unlikely]]
            ThrowAbsent(typeid(T*));
        return *Get();
    }
    T* operator->() const { return &**this; }
    bool operator==(const Ref& other) const { return Target() == other.Target(); }

    /// Absent when the target is no `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Target());
    }
};

template <class T>
inline constexpr bool IsRef = false;
template <class T>
inline constexpr bool IsRef<Ref<T>> = true;

}  // namespace talvoran
