/*
 * Measures how loud the game gets under given music and effects volumes. A measurement starts a
 * session of its own with both volumes already saved, sends the sound to a loopback output, starts
 * a song from the music panel and keeps the highest sample.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_output.h"
#include "game/music/music_player.h"
#include "game/shell/audio_controller.h"
#include "kits/media/media_store.h"
#include "support/driver.h"
#include "support/play_session.h"
#include "support/song_file.h"

namespace busline {
namespace {

constexpr float kSilence = 0.001f;

/// The loudest sample of a second in town, with the engine idling and a song playing.
float PeakWith(float music, float effects) {
    PlaySession play(
        {.saved = ReturningPlayer({{kMusicVolume.Name(), music}, {kSfxVolume.Name(), effects}}), .scene = kCityMap});
    auto& output = Engine::Install<AudioOutput>(AudioOutput::Target::Loopback);
    WriteSong(play.folder.Path() / "Songs/song.wav", {"Baila", "Kamal"});
    MediaStore::Get().Index(play.folder.Path() / "Songs");
    EXPECT_TRUE(play.WaitForBoot() && Driver(play).GetReady() && play.ui.Click("Music"));
    EXPECT_TRUE(play.RunUntil([] { return FindFirst<AndroidMusicPlayer>()->isPlaying; }));

    float peak = 0;
    // One frame's worth of sound is rendered after each step, so sound and game cover the same
    // second.
    for (float time = 0; time < 1; time += play.frameTime) {
        play.Step();
        peak = std::max(peak, std::ranges::max(output.Render(play.frameTime)));
    }
    return peak;
}

TEST(DriveMix, EverythingThatIsHeardAnswersToOneOfTheTwoVolumes) {
    // Whatever is still heard here would be a sound that neither volume governs.
    EXPECT_LT(PeakWith(0, 0), kSilence);
    EXPECT_GT(PeakWith(0.5f, 0), 0.1f);
    EXPECT_GT(PeakWith(0, 1), 0.1f);
}

}  // namespace
}  // namespace busline
