/*
 * Plays a generated square wave through an audio source and checks what the mixer puts out, or,
 * with no device open, how long sounds stay listed as playing. The fixture writes the tone and
 * opens a scene of one source and one listener. Most tests then open a loopback output, change the
 * source and call the helper that runs a frame, renders its sound and measures the level. Frame
 * and rendered buffer both last 0.1 s, so game time and heard time advance together. The loopback
 * has to be opened before playing for there to be output to measure.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "support/Play.h"

namespace talvoran {
namespace {

class Sound : public Play {
protected:
    static constexpr int rate = 44100;

    Sound() {
        frameTime = 0.1;
        // Half a second of a square wave at half the full level.
        WriteContent("sound/tone.wav", Tone(rate / 2));
        OpenYaml(R"([{name: Horn, components: {AudioSource: {clip: sound/tone.wav}}},
                     {name: Ears, components: {AudioListener: {}}}])");
    }

    /// A mono square wave at half the full level, so many samples long, a period every hundred samples.
    static std::string Tone(int samples, int fileRate = rate) {
        // Builds a WAV file in memory: a 16-byte format block for PCM, one channel, 16 bits, then
        // the samples. The size after RIFF leaves out its own first eight bytes, hence 36 of
        // header plus two bytes a sample.
        std::string wave;
        const auto put = [&](int value, int bytes) {
            // Lowest byte first, as WAV wants its numbers; the multiplication binds before the
            // shift, so byte i is the value shifted right by 8 * i bits.
            for (int i = 0; i < bytes; ++i) wave += static_cast<char>(value >> 8 * i);
        };
        wave += "RIFF", put(36 + 2 * samples, 4), wave += "WAVEfmt ", put(16, 4), put(1, 2), put(1, 2);
        put(fileRate, 4), put(2 * fileRate, 4), put(2, 2), put(16, 2), wave += "data", put(2 * samples, 4);
        for (int i = 0; i < samples; ++i) put(i / 50 % 2 ? 16384 : -16384, 2);
        return wave;
    }

    /// Runs a frame, and gives the level on the left and right once changes have settled.
    Vec2 Hear() {
        RunFrames();
        std::vector<float> stereo(2 * rate / 10);
        Audio::Render(stereo);
        Vec2 level;
        // The buffer interleaves left and right, and 2000 values from its end are 1000 for each
        // ear, ten whole periods of the tone. Their mean absolute value is the level, and the
        // earlier part of the buffer, where a volume change may still be gliding, is left out.
        for (size_t i = stereo.size() - 2000; i < stereo.size(); ++i) level[i % 2] += std::abs(stereo[i]) / 1000;
        return level;
    }
};

TEST_F(Sound, WithoutADeviceClipsTakeTheirLengthInUnscaledTime) {
    AudioSource& horn = Find<AudioSource>();
    Time::SetScale(0);
    horn.Play();
    // Three frames use 0.3 s of the half-second clip and the ten paused ones none, so 0.2 s is
    // left when it resumes. The one-shot starts then from its beginning: four frames later the
    // first sound is over and the one-shot is at 0.4 s, and after seven both are done.
    RunFrames(3);
    horn.Pause();
    RunFrames(10);
    horn.Play();
    horn.PlayOneShot(horn.clip);
    RunFrames(2);
    EXPECT_EQ(Audio::Playing().size(), 2u);
    RunFrames(2);
    EXPECT_EQ(Audio::Playing().size(), 1u);
    RunFrames(3);
    EXPECT_FALSE(horn.IsPlaying());

    horn.loop = true;
    horn.Play();
    // Two seconds, four times the clip's length.
    RunFrames(20);
    EXPECT_TRUE(horn.IsPlaying());
    horn.Owner().SetActive(false);
    horn.Play();
    EXPECT_TRUE(Audio::Playing().empty());
}

TEST_F(Sound, VolumesMuteAndPausesReachTheOutput) {
    ASSERT_TRUE(Audio::OpenLoopback(rate));
    AudioSource& horn = Find<AudioSource>();
    horn.loop = true;
    horn.Play();
    const float full = Hear().x;
    EXPECT_GT(full, 0.2f);
    horn.volume = 0.5f;
    Audio::SetMasterVolume(0.5f);
    // Half the source's volume times half the master volume leaves a quarter.
    EXPECT_NEAR(Hear().x, full / 4, 0.01f);

    const std::function<void(bool)> silencers[] = {[&](bool on) { horn.mute = on; }, Audio::SetPaused,
                                                   Engine::SetSuspended};
    for (const auto& silence : silencers) {
        silence(true);
        EXPECT_LT(Hear().x, 0.001f);
        silence(false);
        // The level must return after each silencer, or one that stuck would make the next seem to
        // work.
        EXPECT_NEAR(Hear().x, full / 4, 0.01f);
    }
    // The reference to the source dangles from here on, so only the output may be examined.
    horn.Owner().DestroyNow();
    EXPECT_LT(Hear().x, 0.001f);
}

TEST_F(Sound, AClipAskedForTwiceInAFrameIsHeardAsLoudAsTheLouderOfThem) {
    ASSERT_TRUE(Audio::OpenLoopback(rate));
    AudioSource& horn = Find<AudioSource>();
    horn.PlayOneShot(horn.clip);
    const float alone = Hear().x;
    horn.Stop();
    // The quieter request comes first, so keeping the first one's volume would fail here, as would
    // adding the two up. Both still count as playing.
    horn.PlayOneShot(horn.clip, 0.5f);
    horn.PlayOneShot(horn.clip);
    EXPECT_NEAR(Hear().x, alone, 0.01f);
    EXPECT_EQ(Audio::Playing().size(), 2u);
}

TEST_F(Sound, ATuneIsHeardWithoutABreakRoundItsLoopAndEndsWhenItIsNotLooped) {
    ASSERT_TRUE(Audio::OpenLoopback(rate));
    // Thirteen seconds, long enough to be read from its file while it is heard.
    WriteContent("sound/tune.wav", Tone(13 * rate));
    AudioSource& horn = Find<AudioSource>();
    horn.clip = LoadAsset<AudioClip>("sound/tune.wav");
    horn.loop = true;
    horn.Play();
    const float full = Hear().x;
    EXPECT_GT(full, 0.2f);
    float least = full;
    // With the frame before them, 150 frames make 15.1 s, which passes the loop point at 13 s. A
    // gap in a measured stretch pulls the minimum down.
    for (int frame = 0; frame < 150; ++frame) least = std::min(least, Hear().x);
    EXPECT_NEAR(least, full, 0.01f) << "heard on past what was read at first, and round the loop";
    horn.Stop();
    horn.loop = false;
    horn.Play();
    // 12.5 s of the 13 are heard here without looping; the ten frames further down carry it past
    // the end.
    for (int frame = 0; frame < 125; ++frame) least = std::min(least, Hear().x);
    EXPECT_TRUE(horn.IsPlaying());
    EXPECT_NEAR(least, full, 0.01f) << "heard on, once";
    for (int frame = 0; frame < 10; ++frame) Hear();
    EXPECT_FALSE(horn.IsPlaying());
    EXPECT_LT(Hear().x, 0.001f);
}

TEST_F(Sound, ASpatialSourceIsHeardFromItsSideAndFadesWithDistance) {
    ASSERT_TRUE(Audio::OpenLoopback(rate));
    AudioSource& horn = Find<AudioSource>();
    horn.loop = horn.spatial = true;
    horn.Play();
    // Turned to face +x, the listener has -z on its right, so the horn is louder in y, the right
    // channel.
    Named("Ears").SetEuler({0, 90, 0});
    horn.Owner().SetPosition({0, 0, -50});
    const Vec2 near = Hear();
    EXPECT_GT(near.y, 2 * near.x);
    horn.Owner().SetPosition({0, 0, -200});
    // Four times the distance gives a quarter of the level.
    EXPECT_NEAR(Hear().y, near.y / 4, 0.01f);
}

TEST_F(Sound, ASalvoIsHeldWithinFullScaleAndTheLevelComesBackAfterIt) {
    ASSERT_TRUE(Audio::OpenLoopback(rate));
    AudioSource& horn = Find<AudioSource>();
    horn.loop = true;
    horn.Play();
    Hear();
    const float alone = Hear().x;
    horn.Stop();
    // Spatial sounds are not softened as one, so eight at the listener add up to twice full scale and more.
    horn.spatial = true;
    for (int shot = 0; shot < 8; ++shot) horn.PlayOneShot(horn.clip);
    RunFrames();
    std::vector<float> stereo(2 * rate / 10);
    Audio::Render(stereo);
    // The projection only ranks the samples: the maximum comes back as the sample itself, possibly
    // negative, hence the absolute value taken below.
    const float peak = std::ranges::max(stereo, {}, [](float sample) { return std::abs(sample); });
    EXPECT_LE(std::abs(peak), 1.0f);
    EXPECT_GT(std::abs(peak), 0.9f);
    // 0.6 s outlasts the half-second shots.
    for (int frame = 0; frame < 6; ++frame) Hear();
    EXPECT_TRUE(Audio::Playing().empty());
    horn.spatial = false;
    horn.Play();
    Hear();
    EXPECT_NEAR(Hear().x, alone, 0.01f);
}

TEST_F(Sound, AClipIsHeardAtItsOwnRateTimesItsPitch) {
    ASSERT_TRUE(Audio::OpenLoopback(rate));
    AudioSource& horn = Find<AudioSource>();
    horn.loop = true;
    const struct {
        int fileRate;
        float pitch;
        float period;  ///< output samples between rises of the square wave
    } cases[] = {{rate, 1, 100}, {rate / 2, 1, 200}, {rate * 2, 1, 50}, {rate, 0.5f, 200}, {rate / 2, 2, 100}};
    for (const auto& [fileRate, pitch, period] : cases) {
        const std::string file = "sound/" + std::to_string(fileRate) + ".wav";
        WriteContent(file, Tone(fileRate, fileRate));
        horn.clip = LoadAsset<AudioClip>(file);
        horn.pitch = pitch;
        horn.Play();
        RunFrames();
        std::vector<float> stereo(2 * rate / 10);
        Audio::Render(stereo);
        int rises = 0;
        // Steps by two to stay on the left channel. A period of 100 gives about 44 rises in the
        // 4410 samples, and one rise more or less stays within the 5% allowed.
        for (size_t i = 2; i < stereo.size(); i += 2) rises += stereo[i - 2] <= 0 && stereo[i] > 0;
        EXPECT_NEAR(float(stereo.size() / 2) / float(rises), period, period / 20) << fileRate << " Hz at " << pitch;
        horn.Stop();
    }
}

}  // namespace
}  // namespace talvoran
