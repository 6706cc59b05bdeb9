/*
 * Tells the engine which fields and operations a test component has, and gives the created and
 * frame hooks their work.
 */
#include "support/Probe.h"

#include "engine/scene/Type.h"

namespace talvoran {

void Probe::Describe(Type<Probe>& type) {
    type.Field<&Probe::link>()
        .Field<&Probe::number>()
        .Field<&Probe::onPing>()
        .Field<&Probe::disablesItself>()
        .Operation("Ping", &Probe::Ping)
        .Operation("Note", &Probe::Note);
}
TALVORAN_COMPONENT(Probe);

void EarlyProbe::Describe(Type<EarlyProbe>& type) { type.Base<Probe>().Order(-1); }
TALVORAN_COMPONENT(EarlyProbe);

void Probe::Created() {
    Note("created");
    // Noted first, so that the trace reads "created" before anything that switching off adds.
    if (disablesItself) SetEnabled(false);
}

void Probe::Frame() {
    if (onFrame) onFrame();
}

}  // namespace talvoran
