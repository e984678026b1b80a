#include <thread>

#include "bench.h"
#include "game/music/music_library.h"
#include "kits/media/media_store.h"
#include "support/song_file.h"
#include "support/test_engine.h"

namespace busline::bench {
namespace {

constexpr int kTracks = 5000;

/// The engine has nothing else to do, so a frame's whole time is what the scan adds to it.
void ScanManyTracks(float) {
    TestEngine engine;
    const std::filesystem::path folder = engine.folder.Path() / "Music";
    WriteSong(folder / "0.mp3", {.artist = "The Conductors"});
    for (int i = 1; i < kTracks; ++i)
        std::filesystem::create_hard_link(folder / "0.mp3", folder / fmt::format("{}.mp3", i));

    auto& library = engine.Spawn<LocalMusicLibrary>();
    engine.waitsForBackground = false;
    double longest = Milliseconds([&] {
        MediaStore::Get().Index(folder);
        library.RequestPermissionsAndScan();
    });
    while (library.IsScanning()) {
        longest = std::max(longest, Milliseconds([&] { engine.Step(); }));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    Report("tracks", static_cast<double>(library.Tracks.size()));
    Report("longest-frame-ms", longest);
}

const Scenario kMusicScan{"music-scan", ScanManyTracks};

}  // namespace
}  // namespace busline::bench
