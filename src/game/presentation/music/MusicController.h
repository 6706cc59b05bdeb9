#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneSingle.h"

namespace talvoran {

/// The tracks that go together in a mission.
class MusicContainer : public Component {
public:
    List<Asset<AudioClip>> inGameMusics;
    Asset<AudioClip> completedMusic, failedMusic;

    static void Describe(Type<MusicContainer>& type);
};

/// Plays a scene's music through the audio source on its object.
class MusicController : public Component, public SceneSingle<MusicController> {
public:
    List<Asset<AudioClip>> musics;
    Asset<AudioClip> completedMusic, failedMusic;
    bool playStageMusic = true;  ///< the tracks take turns from mission to mission; otherwise the first plays

    void LoadMusics(Ref<MusicContainer> cont);
    void PlayStage();
    /// The first track.
    void Play();
    void Stop();
    void Pause();
    void Unpause();
    void SetVolume(float volume);
    // These two play also when music is switched off.
    void MissionEnded(bool win);
    void FadeTo(Asset<AudioClip> music);

    static void Describe(Type<MusicController>& type);

private:
    void Created() override;
    void Started() override;
    void PlayTrack(Asset<AudioClip> track);
    void CancelFade();
    Routine FadingTo(Asset<AudioClip> music);

    float volumeBeforeFade = 1;
};

/// Gives the scene's player its tracks.
class MusicPackSelector : public Component {
public:
    Ref<MusicContainer> musicPack;
    Ref<MusicController> music;

    static void Describe(Type<MusicPackSelector>& type);

private:
    void Created() override { music->LoadMusics(musicPack); }
};

}  // namespace talvoran
