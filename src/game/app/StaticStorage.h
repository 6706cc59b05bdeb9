#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace talvoran {

struct GameState {
    std::string playerName;
    int planeIndex = 0;
    float fuel = 0;
    int bullets = 0;
    int missiles = 0;

    static void Describe(Type<GameState>& type);
};

/// A scratch record that outlives scenes.
class StaticStorage : public Component {
public:
    GameState gameState;

    /// The one on the object "STATIC_STORAGE", which is made if need be.
    static StaticStorage& Instance();

    static void Describe(Type<StaticStorage>& type);
};

}  // namespace talvoran
