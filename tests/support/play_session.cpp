/*
 * Runs the whole game on a temporary folder and steps it until scenes and maps are ready. The
 * constructor starts the game, then writes the saved settings before it steps a frame. A restart
 * keeps the folder and does not write them again, so what the game has saved carries over.
 */
#include "support/play_session.h"

#include <gtest/gtest.h>

#include "engine/net/http.h"
#include "game/playerdata/profile/saved_profile.h"
#include "game/playerdata/progress/progress_keys.h"
#include "game/shell/boot/game_bootstrap.h"
#include "game/shell/boot/play_request.h"
#include "support/screenshot.h"
#include "support/test_engine.h"

namespace busline {
namespace {

const char* ShotsFolder() { return std::getenv("BUSLINE_SHOTS"); }

bool HasBooted() {
    const auto* boot = FindFirst<GameBootstrap>();
    // A hidden panel is not enough: while the world scene is still the active one, the map does
    // not count as in place.
    return boot && !boot->loadingPanel->IsActive() && Scenes::Active().Name() != kWorldScene;
}

}  // namespace

SavedValues ReturningPlayer(SavedValues changes) {
    // `insert` leaves keys that are already there alone, so the caller's values win: coins passed
    // as 0 stay 0 and do not become 5000.
    changes.insert({{kPhoneNumber.Name(), kTestPhoneNumber},
                    {kSyncedNumber.Name(), kTestPhoneNumber},
                    {kPlayerName.Name(), "Nimal"},
                    {kCoins.Name(), 5000},
                    {kFirstRunDone.Name(), 1},
                    {kFirstCameraWaitDue.Name(), 0},
                    {"FIRST_QUALITY_SET", 1}});
    return changes;
}

PlaySession::PlaySession(PlayOptions options) : options(std::move(options)) {
    Restart();
    WriteFirstSettings();
}

PlaySession::~PlaySession() {
    // Quitting first puts what the game logs as it closes into the check too.
    Quit();
    ExpectNoUnhandledException(log);
}

void PlaySession::Restart() {
    Quit();
    game.emplace(GameOptions{.dataFolder = folder.Path(),
                             .musicFolder = folder.Path() / "music",
                             .online = {.serverUrl = options.server},
                             .scene = options.scene,
                             .size = options.size,
                             .isHeadless = true,
                             .seed = options.seed});
    // Asking for shots opens the window as well, but it draws each frame only when the options say
    // so.
    if (options.drawsEveryFrame || ShotsFolder()) OpenOffscreenWindow(options.size).isDrawing = options.drawsEveryFrame;
}

void PlaySession::WriteFirstSettings() const {
    for (const auto& [key, value] : options.saved) SavedSettings::Set(key, value);
    // The game's own server is as new as the folder, and would not know a player who claims to have met it.
    if (!kSyncedNumber.Exists() || !options.server.empty()) return;
    // The profile is built from the settings written above, so the loop has to come first.
    Http::PostJson(onlineSettings->OnServer(ServerPath::kSetProfile), ToJson(BuildProfileFromPrefs()));
    MarkOnServer(BuildProfileFromPrefs());
}

bool PlaySession::WaitForScene(std::string_view name, float seconds) const {
    return RunUntil([name] { return Scenes::Find(name) != nullptr; }, seconds);
}

bool PlaySession::WaitForBoot(float seconds) const { return RunUntil(HasBooted, seconds); }

bool PlaySession::BootMap(const std::string& map) const {
    if (Time::Frame() == 0) Step();  // The first scene brings the persistent managers.
    // The request is made before the load, so it is in place when the world scene starts.
    RequestPlay(map);
    Scenes::Load(kWorldScene);
    // `RunUntil` tests before it steps, so without this frame a map that is already up could pass
    // for the new one.
    Step();
    return WaitForBoot();
}

void PlaySession::Shot(const std::string& name) const {
    // These failures do not end the function, so each defect is reported and the picture is still
    // taken.
    for (const std::string& defect : TextDefects()) ADD_FAILURE() << name << ": " << defect;
    if (ShotsFolder()) SaveScreenshot(std::filesystem::path(ShotsFolder()) / (name + ".png"));
}

}  // namespace busline
