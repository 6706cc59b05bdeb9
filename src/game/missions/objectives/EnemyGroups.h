#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "game/missions/radio/AvtMessage.h"

namespace talvoran {

/// Enemies that a scene holds back until their moment. They count toward the mission from the start, but never become
/// its targets.
class PrecashedContainer : public Component {
public:
    List<Ref<Object>> objects;
    AvtMessage msg;  ///< its tag, if any, is a key of the mission's texts
    bool chanceMusic = false;
    Asset<AudioClip> music;
    Event<> onActivate;

    void Activate();

    static void Describe(Type<PrecashedContainer>& type);

protected:
    void HoldAndCount();
    void LocalizeMessage();
};

/// Releases its enemies when it has been triggered often enough.
class CounterPrecashedContainer : public PrecashedContainer {
public:
    bool repeat = false;  ///< every count beyond the threshold activates again
    int triggerCount = 10;
    int currentCount = 0;

    void CountTrigger();

    static void Describe(Type<CounterPrecashedContainer>& type);

private:
    void Started() override;
};

/// Counts what enters or leaves the trigger on its object.
class TriggerZonePrecashedContainer : public CounterPrecashedContainer {
public:
    bool filterByTag = false;
    bool executeOnEnterTrigger = false;
    bool executeOnExitTrigger = false;
    std::string filterTag;

    static void Describe(Type<TriggerZonePrecashedContainer>& type);

private:
    void TriggerEntered(Collider& other) override;
    void TriggerExited(Collider& other) override;
    bool Accepts(const Collider& other) const;
};

/// Releases its enemies some time after the scene has begun.
class TimedPrecashedContainer : public PrecashedContainer {
public:
    bool waitForTimer = true;
    float timeToSpwan = 0;  ///< seconds

    static void Describe(Type<TimedPrecashedContainer>& type);

private:
    void Created() override;
    void Started() override { LocalizeMessage(); }
    Routine WaitAndActivate();
};

}  // namespace talvoran
