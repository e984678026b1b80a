#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "game/playerdata/live/live_data_manager.h"
#include "game/shell/localization.h"
#include "game/world/graphics_quality.h"
#include "support/play_session.h"
#include "support/scripted_server.h"

namespace busline {
namespace {

TEST(Startup, OnlyTheFirstLaunchChoosesTheQuality) {
    PlaySession play;
    play.Step();
    EXPECT_EQ(kGraphicsQuality.GetOr(-1), 0);
    kGraphicsQuality.Set(2);
    play.Restart();
    play.Step();
    EXPECT_EQ(kGraphicsQuality.Get(), 2);
}

TEST(Startup, AStoppedServerIsReportedAfterTenSeconds) {
    PlaySession play({.server = ScriptedServer().Url()});
    play.Run(9.5f);
    EXPECT_FALSE(IsShown("Server down!"));
    play.Run(1);
    EXPECT_TRUE(IsShown("Server down!"));
    EXPECT_FALSE(CanClick("Retry"));
    play.Shot("server-down");
    play.ui.Click("Exit");
    EXPECT_TRUE(Engine::Current().WantsToQuit());
}

TEST(Startup, MaintenanceKeepsThePlayerAtTheEntry) {
    PlaySession play({.saved = {{kLanguage.Name(), kSinhala}}, .size = {1024, 768}});
    play.Server().Announce({.maintenance = true});
    play.Run(12);
    EXPECT_TRUE(IsShown("Under server Maintenance !"));
    EXPECT_EQ(Scenes::Active().Name(), kEntryScene);
    play.Shot("maintenance-sinhala");
}

TEST(Startup, TheLoadingSceneWaitsForAConnection) {
    PlaySession play({.size = {1680, 720}});
    Device::Get().reachability = Reachability::None;
    play.Step();
    EXPECT_TRUE(CanClick("Retry"));
    play.Shot("no-connection");
    play.Run(8);
    EXPECT_EQ(Scenes::Active().Name(), kLoadingScene);

    Device::Get().reachability = Reachability::LocalNetwork;
    EXPECT_TRUE(play.WaitForScene(kWorldScene, 8));
}

}  // namespace
}  // namespace busline
