#pragma once

#include "engine/audio/AudioSource.h"

namespace talvoran {

/// The player's cannon. It fires from the aircraft's muzzles in turn for as long as it is held, and never runs dry.
class MachineGun : public Component {
public:
    float fireRate = 20;  ///< shots per second

    void StartShooting();
    void StopShooting();
    Ref<AudioSource> GunAudio() const { return gunAudio; }

    static void Describe(Type<MachineGun>& type);

private:
    void Started() override;
    void Frame() override;
    /// An aircraft that dies while firing must not come back with its muzzles lit.
    void Disabled() override { StopShooting(); }
    void ShowMuzzles(bool shown);
    Routine Fire();

    Ref<AudioSource> gunAudio;
    List<Ref<Object>> canonPositions;
};

/// Lets an aircraft model give the cannon a sound of its own.
class PresetGunAudio : public Component {
public:
    Asset<AudioClip> audioGun;
    float volume = 0.33f;

    static void Describe(Type<PresetGunAudio>& type);

private:
    void Started() override { StartRoutine(Apply()); }
    Routine Apply();
};

/// Fires the player's bullets from its own place, without any control.
class AutoMachineGun : public Component {
public:
    float timeStep = 0.2f;  ///< seconds

    static void Describe(Type<AutoMachineGun>& type);

private:
    void Frame() override;

    float t1 = 0;  ///< seconds since the last shot
};

}  // namespace talvoran
