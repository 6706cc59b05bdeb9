#pragma once

namespace talvoran {

/// The pilot's stock radio lines, which combat calls out. The missions implement it (see `Seam`).
class PilotRadio {
public:
    enum class Message {
        INCOMING_MISSILE,
        PLANE_HIT,
        PLANE_HIT_HARD,
        TARGET_DESTROYED,
        PLAYER_OUTSIDE_MAP,
        MISION_COMPLETE,
        MISSION_FAILED,
        DEATH
    };

    /// Silent in a scene without a radio.
    virtual void PlayMessage(Message msg) = 0;

protected:
    ~PilotRadio() = default;
};

}  // namespace talvoran
