#pragma once

#include "engine/scene/Component.h"

namespace talvoran::Corvane::Core {

/// A plain object of which the process has one, made at first use.
template <class T>
class ASingleton {
public:
    static T& Instance() { return *_instance; }

private:
    static inline PerRun<T> _instance;
};

/// An empty object that outlives its scene; absent while the application quits.
Ref<Object> CreatePersistentObject(std::string name);

/// A component of which the process has one, made at first use on a persistent object named after its class. It is
/// never made again, nor while the application quits, and then reads as absent.
template <class T>
class AMonoSingleton : public Component {
public:
    static Ref<T> Instance() {
        if (!_instance->WasSet()) CreateInstance();
        return *_instance;
    }

private:
    static void CreateInstance() {
        const Ref<Object> object = CreatePersistentObject(TypeName(typeid(T)));
        if (!object) return;
        // Known before it is created, so that its own creation may already lead back to it.
        auto component = std::make_unique<T>();
        *_instance = component.get();
        object->Add(std::move(component));
    }

    static inline PerRun<Ref<T>> _instance;
};

}  // namespace talvoran::Corvane::Core
