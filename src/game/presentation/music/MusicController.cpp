/*
 * Plays the mission's tracks, its closing track and timed fades through the audio source on the
 * same object. A container's tracks are copied in by LoadMusics, and PlayTrack is the one place
 * that changes the clip. A fade runs as a routine that lowers the volume step by step, with the
 * starting volume kept in volumeBeforeFade so that a fade broken off can be undone.
 */
#include "game/presentation/music/MusicController.h"

#include "engine/scene/Type.h"
#include "game/app/StateKeeper.h"

namespace talvoran {

void MusicContainer::Describe(Type<MusicContainer>& type) {
    type.Field<&MusicContainer::inGameMusics>()
        .Field<&MusicContainer::completedMusic>()
        .Field<&MusicContainer::failedMusic>();
}
TALVORAN_COMPONENT(MusicContainer);

void MusicPackSelector::Describe(Type<MusicPackSelector>& type) {
    type.Field<&MusicPackSelector::musicPack>().Field<&MusicPackSelector::music>();
}
TALVORAN_COMPONENT(MusicPackSelector);

void MusicController::Describe(Type<MusicController>& type) {
    type.Field<&MusicController::musics>()
        .Field<&MusicController::completedMusic>()
        .Field<&MusicController::failedMusic>()
        .Field<&MusicController::playStageMusic>()
        .Operation("LoadMusics", &MusicController::LoadMusics)
        .Operation("PlayStage", &MusicController::PlayStage)
        .Operation("Play", &MusicController::Play)
        .Operation("Stop", &MusicController::Stop)
        .Operation("Pause", &MusicController::Pause)
        .Operation("Unpause", &MusicController::Unpause)
        .Operation("SetVolume", &MusicController::SetVolume)
        .Operation("MissionEnded", &MusicController::MissionEnded)
        .Operation("FadeTo", &MusicController::FadeTo);
}
TALVORAN_COMPONENT(MusicController);

void MusicController::Created() { (void)RegisterOrDestroy(); }

void MusicController::Started() { playStageMusic ? PlayStage() : Play(); }

// This only replaces the tracks. What is playing goes on until one of the play methods is called.
void MusicController::LoadMusics(Ref<MusicContainer> cont) {
    musics = cont->inGameMusics;
    completedMusic = cont->completedMusic;
    failedMusic = cont->failedMusic;
}

void MusicController::PlayTrack(Asset<AudioClip> track) {
    AudioSource& source = *Get<AudioSource>();
    source.Stop();
    source.clip = std::move(track);
    // An empty track leaves the source stopped, so it ends the music.
    if (source.clip) source.Play();
}

void MusicController::PlayStage() {
    StateKeeper& settings = StateKeeper::Instance();
    if (!settings.musicOn || musics.empty()) return;
    // The stored index may come from a longer list: with three tracks an index of 3 falls back to
    // 0. The correction is written to the shared settings.
    if (!musics.HasIndex(settings.currentMusic)) settings.currentMusic = 0;
    PlayTrack(musics[settings.currentMusic]);
}

void MusicController::Play() {
    if (StateKeeper::Instance().musicOn && !musics.empty()) PlayTrack(musics.front());
}

void MusicController::Stop() {
    if (const Ref<AudioSource> source = Get<AudioSource>()) source->Stop();
}

void MusicController::Pause() {
    if (const Ref<AudioSource> source = Get<AudioSource>()) source->Pause();
}

void MusicController::Unpause() {
    if (const Ref<AudioSource> source = Get<AudioSource>()) source->Play();
}

void MusicController::SetVolume(float volume) { Get<AudioSource>()->volume = volume; }

void MusicController::MissionEnded(bool win) {
    // Ending the fade first brings the volume back; otherwise the closing track would play at
    // whatever level the fade had reached.
    CancelFade();
    // The closing track is heard once. Nothing here turns looping on again.
    Get<AudioSource>()->loop = false;
    PlayTrack(win ? completedMusic : failedMusic);
}

void MusicController::FadeTo(Asset<AudioClip> music) {
    // The new fade reads its starting volume from the source, so an unfinished one must be undone
    // first. If a fade from 0.8 is cut off at 0.5, the next again starts at 0.8.
    CancelFade();
    StartRoutine("FadingTo", FadingTo(std::move(music)));
}

void MusicController::CancelFade() {
    // The check has to come before the routine is stopped, as afterwards there would be no sign
    // that the volume was lowered.
    if (IsRoutineRunning("FadingTo")) SetVolume(volumeBeforeFade);
    StopRoutine("FadingTo");
}

Routine MusicController::FadingTo(Asset<AudioClip> music) {
    volumeBeforeFade = Get<AudioSource>()->volume;
    for (int step = 1; step <= 10; ++step) {
        // Ten steps of 0.1 take about a second whatever the volume was. From 0.5 the sound reaches
        // zero at step 5 and stays silent for the rest.
        SetVolume(Clamp01(volumeBeforeFade - 0.1f * float(step)));
        co_await Seconds(0.1f);
    }
    // There is no wait between this and the change of track, so the old one is not left playing at
    // the restored volume.
    SetVolume(volumeBeforeFade);
    PlayTrack(music);
}

}  // namespace talvoran
