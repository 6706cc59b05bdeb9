/*
 * Registers three components that turn their object by direction times speed times elapsed time,
 * so a direction of length 2 turns twice as fast as one of length 1.
 */
#include "game/presentation/effects/Spinners.h"

#include "engine/scene/Type.h"

namespace talvoran {

void SimpleRotate::Describe(Type<SimpleRotate>& type) {
    type.Field<&SimpleRotate::speed>().Field<&SimpleRotate::direction>();
}
TALVORAN_COMPONENT(SimpleRotate);

void SimpleRotateUnscaled::Describe(Type<SimpleRotateUnscaled>& type) {
    type.Field<&SimpleRotateUnscaled::speed>().Field<&SimpleRotateUnscaled::direction>();
}
TALVORAN_COMPONENT(SimpleRotateUnscaled);

void HelicopterRotor::Describe(Type<HelicopterRotor>& type) { type.Field<&HelicopterRotor::Direction>(); }
TALVORAN_COMPONENT(HelicopterRotor);

}  // namespace talvoran
