#pragma once

#include <memory>

namespace talvoran {

/// What `PerRun` values share: the engine ends them all when it stops, the youngest first.
class PerRunBase {
public:
    static void EndAll();

protected:
    ~PerRunBase() = default;
    void Enlist();

private:
    virtual void End() = 0;
};

/// Class-wide or process-wide state. It is made at first use and forgotten when the engine stops, so that one
/// process can run the game many times, as the tests do.
///
///     static inline PerRun<bool, true> firstStart;
///     if (*firstStart) ...
template <class T, auto... Initial>
class PerRun final : PerRunBase {
public:
    T& operator*() {
        if (!value) [[unlikely]] {
            value = std::make_unique<T>(Initial...);
            Enlist();
        }
        return *value;
    }
    T* operator->() { return &**this; }
    bool IsMade() const { return value != nullptr; }

private:
    void End() override { value.reset(); }

    std::unique_ptr<T> value;
};

}  // namespace talvoran
