#include "game/presentation/effects/Spinners.h"

#include "engine/scene/Type.h"

namespace talvoran {

void SimpleRotate::Describe(Type<SimpleRotate>& type) {
    type.Field("speed", &SimpleRotate::speed).Field("direction", &SimpleRotate::direction);
}
TALVORAN_COMPONENT(SimpleRotate);

void SimpleRotateUnscaled::Describe(Type<SimpleRotateUnscaled>& type) {
    type.Field("speed", &SimpleRotateUnscaled::speed).Field("direction", &SimpleRotateUnscaled::direction);
}
TALVORAN_COMPONENT(SimpleRotateUnscaled);

void HelicopterRotor::Describe(Type<HelicopterRotor>& type) { type.Field("Direction", &HelicopterRotor::Direction); }
TALVORAN_COMPONENT(HelicopterRotor);

}  // namespace talvoran
