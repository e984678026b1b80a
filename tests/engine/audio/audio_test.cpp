/*
 * Tests playback in two ways: by the clock alone, with no audio output installed, and through a
 * loopback output whose mix the tests fetch and measure. The sounds are sine waves of a known
 * peak, so the expected loudness after volume, distance and limiting can be worked out. In the
 * mixing tests, each frame first steps the engine and then renders as much sound as that frame
 * lasts.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_output.h"
#include "support/test_engine.h"

namespace busline {
namespace {

ClipPtr Hum(float seconds) {
    auto clip = std::make_shared<AudioClip>();
    for (int i = 0; i < RoundToInt(seconds * 44100); ++i) {
        // One wave takes 100 samples, which is 441 Hz at 44100 samples a second. The peak of 0.5
        // is what the loudness checks below reckon with.
        clip->samples.push_back(ToSample(0.5f * std::sin(2 * kPi * static_cast<float>(i % 100) / 100)));
    }
    return clip;
}

std::shared_ptr<AudioStream> OneSecondOfMusic() {
    std::vector<int16_t> samples;
    const ClipPtr hum = Hum(1);
    // Each sample goes in twice, once for the left and once for the right channel.
    for (const int16_t sample : hum->samples) samples.insert(samples.end(), 2, sample);
    auto stream = AudioStream::Open(44100);
    stream->Write(samples);
    stream->Finish();
    return stream;
}

TEST(AudioSource, KeepsRealTimeByItsPitchAndWaitsOutTheGlobalPause) {
    TestEngine engine;
    auto& source = engine.Spawn<AudioSource>();
    source.clip = Hum(2);
    // Two seconds of sound at double pitch last one second: still playing after 0.9, over after
    // 1.1. The three paused seconds must not count, and a time scale of 0 must not hold the sound
    // up.
    source.pitch = 2;
    source.Play();
    Audio::SetPaused(true);
    engine.Run(3);
    Audio::SetPaused(false);
    Time::SetScale(0);
    engine.Run(0.9f);
    EXPECT_TRUE(source.IsPlaying());
    engine.Run(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioStream, RunsOutByTheClockWithoutADevice) {
    TestEngine engine;
    const auto music = OneSecondOfMusic();
    engine.Run(0.9f);
    music->isPaused = true;
    engine.Run(1);
    EXPECT_FALSE(music->HasEnded());
    music->isPaused = false;
    engine.Run(0.2f);
    EXPECT_TRUE(music->HasEnded());
}

struct Mix : testing::Test {
    TestEngine engine;
    AudioOutput& output = Engine::Install<AudioOutput>(AudioOutput::Target::Loopback);

    /// The loudest left and right samples of the last frame.
    Vec2 Listen(float seconds = 0.1f) {
        Vec2 peak{0};
        for (float t = 0; t < seconds; t += engine.frameTime) {
            engine.Step();
            const std::vector<float> mix = output.Render(engine.frameTime);
            // The peak starts afresh each frame, so only the last one is returned and the earlier
            // ones give a change time to settle.
            peak = Vec2{0};
            for (size_t i = 0; i < mix.size(); i += 2) peak = glm::max(peak, glm::abs(Vec2{mix[i], mix[i + 1]}));
        }
        return peak;
    }

    AudioSource& Loop() {
        return engine.Spawn<AudioSource>([](AudioSource& source) {
            source.clip = Hum(0.1f);
            // Set inside the callback, because the source starts by itself when enabled and nobody
            // calls Play.
            source.loop = source.playOnEnable = true;
        });
    }
};

TEST_F(Mix, ALoopAnswersToItsOwnSliderAndEndsWithItsObject) {
    AudioSource& source = Loop();
    const float full = Listen(0.5f).x;
    EXPECT_GT(full, 0.2f);
    // The loop belongs to the effects, so silencing the music must leave it alone and only the
    // halved effects volume shows.
    Audio::SetGroupVolume(SoundGroup::Music, 0);
    Audio::SetGroupVolume(SoundGroup::Effects, 0.5f);
    EXPECT_NEAR(Listen().x, full / 2, 0.01f);
    Destroy(&source.Owner());
    EXPECT_LT(Listen().x, 0.001f);
}

TEST_F(Mix, APlacedSoundComesFromItsSideAndFadesWithDistance) {
    // The listener faces backwards, so a sound at +x is on its left.
    CreateObject("Ears").Add<AudioListener>().Owner().SetRotation(Yaw(180));
    AudioSource& source = Loop();
    source.spatialBlend = 1;
    source.Owner().SetPosition({5, 0, 0});
    const Vec2 near = Listen();
    EXPECT_GT(near.x, 3 * near.y);
    source.Owner().SetPosition({20, 0, 0});
    // Four times the distance gives a quarter of the loudness; by 101 the sound must be gone
    // altogether.
    EXPECT_NEAR(Listen().x, near.x / 4, 0.02f);
    source.Owner().SetPosition({101, 0, 0});
    EXPECT_LT(Listen().x, 0.001f);
}

TEST_F(Mix, FallsSilentWhileTheGameIsPutAway) {
    Loop();
    const auto music = OneSecondOfMusic();
    Listen();
    Engine::Current().Paused.Raise(true);
    // This render is not checked, which leaves it room to fade out; the next one must be silent.
    output.Render(0.1f);
    EXPECT_LT(std::ranges::max(output.Render(0.1f)), 0.001f);
    Engine::Current().Paused.Raise(false);
    // Loop and music are muted in turn, so that neither can hide that the other stayed silent.
    music->volume = 0;
    EXPECT_GT(Listen().x, 0.2f) << "the loop is back";
    Audio::SetGroupVolume(SoundGroup::Effects, 0);
    music->volume = 1;
    EXPECT_GT(Listen().x, 0.2f) << "and so is the music";
}

TEST_F(Mix, APileOfSoundsDoesNotClip) {
    // Twelve equal waves of 0.5 started together would add up to 6, so the mix has to be held down
    // to 1.
    for (int i = 0; i < 12; ++i) Audio::Play(Hum(1));
    const float peak = Listen(0.3f).x;
    EXPECT_GT(peak, 0.5f);
    EXPECT_LE(peak, 1.001f);
}

TEST_F(Mix, AStreamIsMusicAndEndsOnlyOnceItHasBeenHeard) {
    const auto music = OneSecondOfMusic();
    Audio::SetGroupVolume(SoundGroup::Music, 0.5f);
    EXPECT_NEAR(Listen(0.5f).x, 0.25f, 0.02f);
    music->isPaused = true;
    EXPECT_LT(Listen(1).x, 0.001f);
    music->isPaused = false;
    EXPECT_GT(Listen(0.3f).x, 0.2f);
    // About 0.8 seconds have been heard by now, as the paused second does not count; the next 0.3
    // go past the end.
    EXPECT_FALSE(music->HasEnded());
    Listen(0.3f);
    EXPECT_TRUE(music->HasEnded());
}

}  // namespace
}  // namespace busline
