#pragma once

#include <optional>

#include "app/game.h"
#include "engine/core/core.h"
#include "engine/core/scenes.h"
#include "engine/core/settings_store.h"
#include "engine/core/temp_folder.h"
#include "game/shell/scene_names.h"
#include "support/captured_log.h"
#include "support/ui_player.h"

namespace busline {

using SavedValues = SettingsStore::Values;

inline constexpr const char* kTestPhoneNumber = "0771234567";

/// The saved settings of a player who has a name and a number, is past the first drive and has 5000 coins.
/// `changes` go on top: `ReturningPlayer({{"coins", 0}, {"ENV_MODE", 2}})`.
SavedValues ReturningPlayer(SavedValues changes = {});

struct PlayOptions {
    SavedValues saved;   ///< Written at the first start only. None: a fresh installation.
    std::string scene;   ///< Opened directly, as with --scene.
    std::string server;  ///< The address of another server than the game's own.
    IVec2 size{1280, 720};
    bool drawsEveryFrame = false;  ///< Offscreen, for benchmarks.
    uint64_t seed = 1;
};

/// The whole game on a throw-away data folder, stepped by hand. An exception that escapes a callback fails the test.
///
///     PlaySession play({.saved = ReturningPlayer(), .scene = kCityMap});
///     ASSERT_TRUE(play.WaitForBoot());
///     play.ui.Click("pause");
///     play.Shot("pause-panel");
class PlaySession : public HandClock {
public:
    explicit PlaySession(PlayOptions options = {});
    ~PlaySession();

    PlayOptions options;  ///< Read again by `Restart`.
    CapturedLog log;
    TempFolder folder;
    UiPlayer ui{*this};

    void Quit() { game.reset(); }
    /// Quits, if need be, and starts again on the same data folder.
    void Restart();
    /// The game's own.
    GameServer& Server() { return *game->OwnServer(); }

    /// Steps until that scene is loaded.
    [[nodiscard]] bool WaitForScene(std::string_view name, float seconds = 30) const;
    /// Steps until a map is in place and the loading panel has gone.
    [[nodiscard]] bool WaitForBoot(float seconds = 60) const;
    /// Asks for a map as the menu does, from wherever the game is, and waits for its boot.
    [[nodiscard]] bool BootMap(const std::string& map) const;

    /// Fails the test for every visible label that is cut or lacks a glyph or a text. With BUSLINE_SHOTS=DIR in the
    /// environment it also draws the game into DIR/name.png.
    void Shot(const std::string& name) const;

private:
    void WriteFirstSettings() const;

    std::optional<Game> game;
};

}  // namespace busline
