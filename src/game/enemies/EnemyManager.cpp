/*
 * Drives airplanes and path followers at different rates. Airplanes move in every frame but decide
 * only once per interval, in a routine; followers advance in Step. Both enter and leave through
 * Add and Remove, and the walks pass over references that have become empty.
 */
#include "game/enemies/EnemyManager.h"

#include "engine/scene/Type.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"
#include "game/enemies/EnemyInset.h"
#include "game/enemies/air/AirplaneAI.h"
#include "game/enemies/paths/PathFollower.h"

namespace talvoran {

TALVORAN_COMPONENT(EnemyManager);

Ref<EnemyManager> EnemyManager::Instance() {
    if (!instance) {
        instance = Object::Create("EnemyManager")->Add<EnemyManager>();
        instance->Starter();
    }
    return instance;
}

// Forgets whatever was registered before, so it has to run ahead of the first Add.
void EnemyManager::Starter() {
    airplanesAI.clear();
    followers.clear();
    StartRoutine("LazyUpdate", LazyUpdate());
}

void EnemyManager::Add(AirplaneAI& airplane) { airplanesAI.push_back(airplane); }

void EnemyManager::Remove(AirplaneAI& airplane) { airplanesAI.Remove(airplane); }

void EnemyManager::Add(PathFollower& follower) { followers.push_back(follower); }

void EnemyManager::Remove(PathFollower& follower) { followers.Remove(follower); }

void EnemyManager::DisableCameras() {
    for (const Ref<AirplaneAI>& airplane : airplanesAI)
        if (airplane && airplane->controller) airplane->controller->DeactivateCamera();
}

// Walks the list itself and not a copy, so moving an airplane must not add or remove one.
void EnemyManager::Frame() {
    for (const Ref<AirplaneAI>& airplane : airplanesAI)
        if (airplane) airplane->MoveAirplane(Time::Delta());
}

// Walks a copy, since an arrival can set off anything.
void EnemyManager::Step() {
    for (const Ref<PathFollower>& follower : List(followers)) {
        if (follower)
            Guard(follower.Get(), "a path", [&] { follower->OnUpdate(Time::Delta()); });
        else
            Log::Info("Dirty FollowerMemory");
    }
}

Routine EnemyManager::LazyUpdate() {
    while (true) {
        // The wait comes first: at the default of 0.1 the first decisions fall 0.1 seconds after
        // the start, then about ten times a second.
        co_await Seconds(interval);
        for (const Ref<AirplaneAI>& airplane : List(airplanesAI))
            if (airplane) Guard(airplane.Get(), "a decision", [&] { airplane->LazyUpdate(interval); });
    }
}

}  // namespace talvoran
