#pragma once

#include "game/core/Initializable.h"

namespace talvoran::Corvane::Firebase {

/// The bootstrap that the cloud services wait for. If it fails, they wait for the rest of the run and the game goes on
/// without them. Crash reporting and push messages start with it.
class FirebaseInitializer : public Core::ASingletonInitializable<FirebaseInitializer> {
public:
    void InitializeAsync();
};

}  // namespace talvoran::Corvane::Firebase
