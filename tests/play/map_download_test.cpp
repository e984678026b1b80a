/*
 * Checks how the Rozuzoru map is downloaded from the city panel and how its outer pieces come and
 * go around a driving bus. Downloads pass through a scripted line in front of a local game server,
 * which lets a test replace a reply with a broken one. The outcome is read from the panel's text,
 * the saved mark and the bundles on disk. The streaming tests start inside the map and check that
 * loading gives time and sound back.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/audio/audio_source.h"
#include "engine/core/files.h"
#include "engine/core/resources.h"
#include "game/shell/streaming/map_manager.h"
#include "support/driver.h"
#include "support/full_disk.h"
#include "support/play_session.h"
#include "support/scripted_server.h"
#include "support/town_routes.h"

namespace busline {
namespace {

namespace fs = std::filesystem;

const SavedKey<int> kDownloaded{"MapDownloaded_Rozuzoru"};
const fs::path kPacked = Resources::InstallFolder() / "content";

// The search includes subfolders. Its order is unspecified, so callers that take the first bundle
// may get any of them, and at() throws if there is none.
std::vector<fs::path> RozuzoruBundlesIn(const fs::path& folder) {
    std::vector<fs::path> bundles;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().filename().string().starts_with("rozuzoru"))
            bundles.push_back(entry.path());
    }
    return bundles;
}

class MapDownload : public testing::Test {
protected:
    void OpenCityPanel() const {
        ASSERT_TRUE(play.ui.ClickWhenReady("MENU_PLAY"));
        ASSERT_TRUE(play.ui.ClickWhenReady("MENU_NEXT"));
        ASSERT_TRUE(play.ui.ClickWhenReady("CITY_GREATER_ROZUZORU"));
        play.Run(1);
    }

    /// Presses the button and gives whether the download ended with that text.
    bool DownloadEndsWith(const char* status) const {
        return play.ui.ClickWhenReady("DownloadRozuzoru") && play.RunUntil([&] { return IsShown(status); }, 5);
    }

    // The order of these members matters: the server needs the folder, the line needs the server's
    // address and the session needs the line's. They are destroyed the other way round, so the
    // session ends before its server.
    TempFolder serverFolder;
    GameServer server{{.dataFolder = serverFolder.Path(), .contentFolder = kPacked}};
    ScriptedServer line{server.Url()};
    PlaySession play{{.saved = ReturningPlayer(), .server = line.Url()}};
};

TEST_F(MapDownload, OnlyAWholeDownloadMarksTheMapAndALaterTrySucceeds) {
    OpenCityPanel();
    const fs::path bundle = RozuzoruBundlesIn(kPacked).at(0);
    const std::string whole = *ReadFile(bundle);
    std::string damaged = whole;
    // Flipping one bit in the middle keeps the length, so only a check of the content can notice
    // this damage.
    damaged[damaged.size() / 2] ^= 1;
    const ScriptedReply faults[] = {{.body = whole, .isCutOff = true}, {.body = damaged}, {.code = 403}};
    for (const ScriptedReply& fault : faults) {
        // The bundle's path below the content folder is also its path on the server. Each fault is
        // set for one reply, so the last attempt gets the real file.
        line.Once("/content/" + bundle.lexically_relative(kPacked).string(), fault);
        EXPECT_TRUE(DownloadEndsWith("Download failed"));
    }

    {
        // The disk is full only until the end of this block. Room for half the bundle makes the
        // write fail partway instead of at its start.
        const FullDisk full(whole.size() / 2);
        EXPECT_TRUE(DownloadEndsWith("Download failed"));
    }

    play.Shot("download-failed");
    // Three faulty replies and one full disk make four failures.
    EXPECT_EQ(play.log.Count("DOWNLOAD FAILED for: rozuzoru"), 4);
    EXPECT_EQ(kDownloaded.Get(), 0);
    EXPECT_THAT(RozuzoruBundlesIn(play.folder.Path()), testing::IsEmpty());

    ASSERT_TRUE(DownloadEndsWith("Download complete!"));
    play.Shot("download");
    EXPECT_EQ(kDownloaded.Get(), 1);
    ASSERT_TRUE(play.ui.ClickWhenReady("MENU_NEXT"));
    ASSERT_TRUE(play.ui.ClickWhenReady("MENU_DRIVE"));
    EXPECT_TRUE(play.WaitForScene(kRozuzoruMap));
}

TEST_F(MapDownload, AMapThatIsDamagedInTheCacheGetsItsButtonBack) {
    OpenCityPanel();
    ASSERT_TRUE(DownloadEndsWith("Download complete!"));
    play.Restart();
    OpenCityPanel();
    EXPECT_FALSE(CanClick("DownloadRozuzoru"));

    // A plain fstream opens an existing file without emptying it, so this overwrites the first
    // three bytes and leaves the size as it was.
    std::fstream(RozuzoruBundlesIn(play.folder.Path()).at(0)) << "rot";
    play.Restart();
    OpenCityPanel();
    EXPECT_EQ(kDownloaded.Get(), 0);
    EXPECT_TRUE(DownloadEndsWith("Download complete!"));
}

class Outskirts : public testing::Test {
protected:
    PlaySession play{{.saved = ReturningPlayer({{"DisableMissions_Map1", 1}}), .scene = kRozuzoruMap}};
};

TEST_F(Outskirts, ComeAndGoAsTheBusCrossesTheZonesBothWays) {
    ASSERT_TRUE(play.WaitForBoot());
    const art::RoadNetwork network(
        art::MapLayout::Parse(*ReadFile(Resources::Path("") / "../content/rozuzoru/layout.json")));
    // Each leg names the pieces that have to be present at its stop. An empty list means that both
    // have to be gone again.
    const struct {
        const char* stop;
        std::vector<std::string> pieces;
    } legs[] = {{"north_village", {"rozuzoru-north"}},
                {"fish_market", {}},
                {"turtle_bay", {"rozuzoru-east"}},
                {"golden_beach", {}}};

    Driver driver(play);
    for (const auto& leg : legs) {
        // Each path starts where the previous leg ended, so the order of the legs decides which
        // zone borders the bus crosses.
        ASSERT_TRUE(driver.Follow(RouteIntoBay(network, Driver::Bus().WorldPose(), leg.stop), 400)) << leg.stop;
        // Both pieces are checked at each stop, so one that was left behind fails as well as one
        // that is missing.
        for (const std::string piece : {"rozuzoru-north", "rozuzoru-east"}) {
            EXPECT_EQ(FindNamed(piece) != nullptr, std::ranges::count(leg.pieces, piece) > 0)
                << piece << " at " << leg.stop;
        }
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(Audio::IsPaused());
        if (!leg.pieces.empty()) play.Shot(leg.pieces.front());
    }
}

TEST_F(Outskirts, APieceIsMadeOnceAndNeitherAFailureNorLeavingKeepsTheGameFrozen) {
    ASSERT_TRUE(play.WaitForBoot());
    MapManager& manager = *MapManager::Instance();
    manager.LoadMap("rozuzoru-north");
    // The second request comes before any frame has run, while the first is still under way. The
    // count below has to stay at one all the same.
    manager.LoadMap("rozuzoru-north");
    EXPECT_EQ(Time::Scale(), 0);
    // This load fails while another has stopped time. The failure has to release its own hold, or
    // the scale would remain 0.
    manager.LoadMap("atlantis");
    play.Run(1);
    EXPECT_EQ(std::ranges::count(AllObjects(), "rozuzoru-north", &SceneObject::Name), 1);
    EXPECT_TRUE(play.log.Has("Failed to load map: atlantis"));
    EXPECT_EQ(Time::Scale(), 1);

    manager.UnloadMap("rozuzoru-north");
    play.Run(1);
    play.Shot("streaming");
    Scenes::Load(kMenuScene);
    play.Step(2);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Audio::IsPaused());
}

}  // namespace
}  // namespace busline
