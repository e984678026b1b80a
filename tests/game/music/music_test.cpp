/*
 * Tests the music player from song files on disk to the sound it makes. The MusicLibrary tests
 * write short songs, have MediaStore index them and compare the scanned list. The MusicPanel tests
 * press the buttons and measure the pitch of the loopback mix; since the songs differ in tone, the
 * pitch tells which track is playing. They run twice, on the scanned list and on the cursor.
 * Scanning and preparing take frames, so a result is read only after the engine has moved on.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/audio/audio_output.h"
#include "engine/device/device.h"
#include "game/music/music_ui.h"
#include "kits/media/media_store.h"
#include "support/song_file.h"
#include "support/test_engine.h"

namespace busline {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

class MusicLibrary : public testing::Test {
protected:
    // The numbers are tones in hertz. They rise in title order, from apple at 300 to Durian at
    // 600, so a press of Next raises the pitch by 100. Cherry has no title and Durian no artist,
    // to bring out the substitutes.
    void WriteFourSongs() const {
        WriteSong(folder / "b.mp3", {"Banana", "Kamal", 400});
        WriteSong(folder / "albums/a.m4a", {"apple", "නිමල්", 300});
        WriteSong(folder / "albums/deep/d.flac", {"Durian", "", 600});
        WriteSong(folder / "cherry.WAV", {"", "", 500});
    }

    // Indexes the folder, scans it and waits for the end. The titles keep the library's own order,
    // so comparing them also checks the sorting.
    std::vector<std::string> ScannedTitles() {
        MediaStore::Get().Index(folder);
        library.RequestPermissionsAndScan();
        EXPECT_TRUE(engine.RunUntil([&] { return !library.IsScanning(); }));
        std::vector<std::string> titles;
        for (const TrackInfo& track : library.Tracks) titles.push_back(track.title);
        return titles;
    }

    TestEngine engine;
    fs::path folder = engine.folder.Path() / "Music";
    LocalMusicLibrary& library = engine.Spawn<LocalMusicLibrary>();
};

TEST_F(MusicLibrary, FindsSongsOfEveryFormatByTitleWhateverTheirCase) {
    WriteFourSongs();
    // Sorting by bytes would put Banana and Durian ahead of apple. The title "cherry" comes from
    // the file's name, whose extension is in capitals.
    ASSERT_THAT(ScannedTitles(), ElementsAre("apple", "Banana", "cherry", "Durian"));
    EXPECT_EQ(library.Tracks[0].artist, "නිමල්");
    EXPECT_EQ(library.Tracks[3].artist, "Unknown Artist");
    for (const TrackInfo& track : library.Tracks) EXPECT_NEAR(track.durationMs, 16000, 300) << track.title;
}

TEST_F(MusicLibrary, LeavesOutShortTracksAndWherePathsAreKnownRecordings) {
    // The shortest track allowed is 15 seconds, and that length itself is kept.
    WriteSong(folder / "jingle.wav", {.seconds = 14.9f});
    WriteSong(folder / "song.wav", {.seconds = 15});
    WriteSong(folder / "Voice Recordings/memo.wav", {});
    EXPECT_THAT(ScannedTitles(), ElementsAre("song"));

    // At this level the recordings folder is no longer left out, so the memo shows up, and the
    // older storage permission is requested instead of the audio one.
    Device::Get().info.platformLevel = 28;
    EXPECT_THAT(ScannedTitles(), ElementsAre("memo", "song"));
    EXPECT_THAT(Device::Get().PermissionRequests(),
                ElementsAre("android.permission.READ_MEDIA_AUDIO", "android.permission.READ_EXTERNAL_STORAGE"));
}

TEST_F(MusicLibrary, AnUnansweredPermissionHoldsTheScanForTenSeconds) {
    WriteSong(folder / "song.wav", {});
    Device::Get().grantsPermissions = false;
    EXPECT_THAT(ScannedTitles(), IsEmpty());
    // An unanswered request ends in an empty list after ten real seconds, not in a scan that
    // hangs.
    EXPECT_NEAR(Time::RealNow(), 10, 0.05f);
}

TEST_F(MusicLibrary, ReadsFiftyRowsAFrameAndANewRequestStartsOver) {
    for (int i = 0; i < 120; ++i) WriteSong(folder / fmt::format("{}.wav", i), {.seconds = 0.1f});
    // The songs last a tenth of a second and would otherwise all be dropped as too short.
    library.minDurationMs = 0;
    ScannedTitles();
    library.RequestPermissionsAndScan();
    engine.Step(3);  // One frame of them reads the folder afresh.
    // One frame for the folder and two for rows, at 50 each.
    EXPECT_EQ(library.Tracks.size(), 100);
    library.RequestPermissionsAndScan();
    engine.Step(5);
    // Appending to the 100 rows already read would give 220. Starting over takes one frame for the
    // folder and three for 50, 50 and 20 rows, which fit into the five.
    EXPECT_EQ(library.Tracks.size(), 120);
}

TEST_F(MusicLibrary, EveryScanReadsTheFolderAsItIsAndTheOldListServesMeanwhile) {
    WriteSong(folder / "first.wav", {});
    ASSERT_THAT(ScannedTitles(), ElementsAre("first"));
    WriteSong(folder / "later.wav", {});
    fs::remove(folder / "first.wav");

    LazyLocalMusicLibrary& lazy = engine.Spawn<LazyLocalMusicLibrary>();
    library.RequestPermissionsAndScan();
    engine.Step();
    // The new index is still being built, so the cursor answers from the old one and names a song
    // whose file is already gone.
    ASSERT_TRUE(MediaStore::Get().IsIndexing());
    ASSERT_TRUE(lazy.OpenCursor() && lazy.MoveFirst());
    EXPECT_EQ(lazy.ReadCurrent()->title, "first");
    ASSERT_TRUE(engine.RunUntil([&] { return !library.IsScanning(); }));
    ASSERT_EQ(library.Tracks.size(), 1u);
    EXPECT_EQ(library.Tracks[0].title, "later");

    // A file that comes ahead of a listed one leaves that one's address as it was.
    const std::string address = library.Tracks[0].contentUri;
    WriteSong(folder / "early.wav", {});
    library.RequestPermissionsAndScan();
    ASSERT_TRUE(engine.RunUntil([&] { return !library.IsScanning(); }));
    ASSERT_THAT(library.Tracks, testing::SizeIs(2));
    // "early" sorts ahead and pushes "later" to index 1. The address must stay with the file, not
    // with its place in the list.
    EXPECT_EQ(library.Tracks[1].contentUri, address);
    EXPECT_EQ(MediaStore::Get().FileOf(address).filename(), "later.wav");
}

TEST_F(MusicLibrary, PassesOverWhateverIsNoSong) {
    EXPECT_THAT(ScannedTitles(), IsEmpty());

    // The lone byte E9 is not valid UTF-8 and becomes the replacement character; the line break in
    // the artist becomes a space.
    WriteSong(folder / "good.flac", {"caf\xE9", "two\nlines"});
    // FLAC data under an mp3 name still counts as a song, so the content decides and not the
    // extension.
    fs::rename(folder / "good.flac", folder / "misnamed.mp3");
    WriteSong(folder / "cut.m4a", {});
    fs::resize_file(folder / "cut.m4a", 500);
    // Read as a playlist, this would lead to the good song and list it a second time.
    std::ofstream(folder / "playlist.mp3") << "#EXTM3U\n#EXT-X-TARGETDURATION:20\n#EXTINF:20,\nmisnamed.mp3\n";
    // Opening a pipe for reading blocks until someone writes to it, so a scan that tried would
    // never end.
    mkfifo((folder / "pipe.wav").c_str(), 0600);
    // A link back to the folder would send a careless walk round in circles, and the one below
    // points at itself and cannot be resolved.
    fs::create_directory_symlink(folder, folder / "loop");
    fs::create_symlink("self.mp3", folder / "self.mp3");

    ASSERT_THAT(ScannedTitles(), ElementsAre("caf\uFFFD"));
    EXPECT_EQ(library.Tracks[0].artist, "two lines");
}

/// The panel and its player, on the list (false) or on the cursor (true), heard through the loopback mix.
class MusicPanel : public MusicLibrary, public testing::WithParamInterface<bool> {
protected:
    MusicPanel() {
        WriteFourSongs();
        MediaStore::Get().Index(folder);
        // Both sources are connected and the choice is made before the first steps, so the player
        // starts with its final settings.
        player.lazyLibrary = engine.Spawn<LazyLocalMusicLibrary>();
        player.useLazyLibrary = GetParam();
        panel.titleText = title;
        engine.Step(5);
    }

    /// Lets that much time pass and gives the tone of its last quarter second, to the nearest 100 Hz; 0 is silence.
    int Listen(float seconds = 1) {
        constexpr float kSlice = 0.25f;
        std::vector<float> mix;
        for (float heard = 0; heard < seconds; heard += kSlice) {
            // Dropping the earlier slices keeps the start or end of a track out of the
            // measurement.
            mix.clear();
            for (int frame = 0; frame < 15; ++frame) {
                engine.Step();
                std::ranges::copy(output.Render(engine.frameTime), std::back_inserter(mix));
            }
        }
        int cycles = 0;
        bool isHigh = false;
        // The samples alternate between two channels; one of them is enough.
        for (size_t i = 0; i < mix.size(); i += 2) {
            // Near-silent samples are skipped without touching `isHigh`, so faint noise around
            // zero adds no cycles.
            if (std::abs(mix[i]) < 0.05f) continue;
            if (mix[i] > 0 && !isHigh) ++cycles;
            isHigh = mix[i] > 0;
        }
        // 300 Hz makes 75 cycles in a quarter second, and 75 / 0.25 is 300. A cycle cut off at the
        // edge shifts the result by 4 Hz, which the rounding removes.
        return 100 * RoundToInt(cycles / kSlice / 100);
    }

    AudioOutput& output = Engine::Install<AudioOutput>(AudioOutput::Target::Loopback);
    AndroidMusicPlayer& player = engine.Spawn<AndroidMusicPlayer>();
    Label& title = engine.Spawn<Label>();
    MusicUI& panel = engine.Spawn<MusicUI>();
};

INSTANTIATE_TEST_SUITE_P(OnListAndCursor, MusicPanel, testing::Bool());

TEST_P(MusicPanel, EachButtonIsHeard) {
    EXPECT_EQ(Listen(), 0);
    const struct {
        void (MusicUI::*press)();
        int hertz;
        const char* title;
    } presses[] = {
        {&MusicUI::OnTogglePlayer, 300, "apple"},  {&MusicUI::OnPlayPause, 0, "apple"},
        {&MusicUI::OnPlayPause, 300, "apple"},     {&MusicUI::OnNext, 400, "Banana"},
        {&MusicUI::OnNext, 500, "cherry"},         {&MusicUI::OnNext, 600, "Durian"},
        {&MusicUI::OnPrev, 500, "cherry"},         {&MusicUI::OnTogglePlayer, 0, "cherry"},
        {&MusicUI::OnTogglePlayer, 500, "cherry"},
    };
    // The eighth press stops the player but keeps the title, and the ninth goes on with cherry
    // instead of starting again from apple.
    for (const auto& step : presses) {
        (panel.*step.press)();
        EXPECT_EQ(Listen(), step.hertz) << "press " << &step - presses;
        EXPECT_EQ(title.text, step.title);
    }
}

TEST_P(MusicPanel, AResultScreenHoldsTheTrackWhereItIsAndTheFirstFollowsTheLast) {
    panel.OnTogglePlayer();
    Listen();
    for (int i = 0; i < 3; ++i) panel.OnNext();
    EXPECT_EQ(Listen(10), 600);
    player.PauseForUI();
    EXPECT_EQ(Listen(10), 0);
    player.ResumeAfterUI();
    // The track lasts 16 seconds and has now played 15. Had it run on during the ten seconds of
    // pause, it would have ended before this.
    EXPECT_EQ(Listen(5), 600);
    EXPECT_EQ(Listen(2), 300);
    EXPECT_EQ(title.text, "apple");
}

TEST_P(MusicPanel, ATrackThatIsStillBeingPreparedStaysSilentWhenPausedOrStopped) {
    panel.OnTogglePlayer();
    Listen();
    panel.OnNext();
    // No frame has passed since the skip, so the pause arrives before the track is ready.
    // Preparation may finish, but must not start the sound until the resume.
    player.PauseForUI();
    EXPECT_EQ(Listen(), 0);
    player.ResumeAfterUI();
    EXPECT_EQ(Listen(), 400);

    panel.OnNext();
    panel.OnTogglePlayer();
    // A pause and resume around a result screen must not wake a player that was switched off.
    player.PauseForUI();
    player.ResumeAfterUI();
    EXPECT_EQ(Listen(), 0);
}

TEST_P(MusicPanel, OnlyTheLastOfQuickSkipsIsStartedAndItEndsOnlyOnce) {
    panel.OnTogglePlayer();
    Listen();
    engine.log.Clear();
    // The skips come within one frame, so the first two tracks are replaced before they can start.
    for (int i = 0; i < 3; ++i) panel.OnNext();
    EXPECT_EQ(Listen(), 600);
    EXPECT_EQ(engine.log.Count("Prepared & started"), 1);
    EXPECT_EQ(title.text, "Durian");

    // A skip just before the end must not be followed by the end of the track that it replaced.
    Listen(14);
    panel.OnPrev();
    // Durian had a second left when it was replaced. Its end would fall into these three seconds
    // and move the player on from cherry, back to 600 Hz.
    EXPECT_EQ(Listen(3), 500);
    EXPECT_EQ(title.text, "cherry");
}

TEST_P(MusicPanel, FilesLostAfterTheScanArePassedOverUntilNoneIsLeft) {
    panel.OnTogglePlayer();  // The first press reads the folder.
    EXPECT_EQ(Listen(), 300);
    panel.OnTogglePlayer();
    // One file is gone and the next still opens but is cut short. Both must be passed over, which
    // leaves cherry at 500.
    fs::remove(folder / "albums/a.m4a");
    fs::resize_file(folder / "b.mp3", 1200);
    panel.OnTogglePlayer();
    EXPECT_EQ(Listen(), 500);

    fs::remove_all(folder);
    engine.log.Clear();
    panel.OnNext();
    EXPECT_EQ(Listen(5), 0);
    EXPECT_FALSE(player.isPlaying);
    // One problem for each of the four tracks, after which the player gives up instead of going
    // round the list again.
    EXPECT_EQ(engine.log.Problems().size(), 4);
}

}  // namespace
}  // namespace busline
