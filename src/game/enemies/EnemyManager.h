#pragma once

#include "engine/scene/Component.h"

namespace talvoran {

class AirplaneAI;
class PathFollower;

/// Drives the scene's enemy airplanes and path followers. It is made at first use; deactivating its object stops them
/// all.
class EnemyManager : public Component {
public:
    static inline Ref<EnemyManager> instance;
    static Ref<EnemyManager> Instance();

    float interval = 0.1f;  ///< seconds between the airplanes' decisions
    List<Ref<AirplaneAI>> airplanesAI;
    List<Ref<PathFollower>> followers;

    void Starter();
    void Stop() { StopRoutine("LazyUpdate"); }
    void Add(AirplaneAI& airplane);
    void Remove(AirplaneAI& airplane);
    void Add(PathFollower& follower);
    void Remove(PathFollower& follower);
    void DisableCameras();

private:
    void Frame() override;
    void Step() override;
    Routine LazyUpdate();
};

}  // namespace talvoran
