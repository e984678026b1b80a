#pragma once

#include <optional>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "game/playerdata/links/online_settings.h"
#include "server/game_server.h"

namespace busline {

struct GameOptions {
    std::filesystem::path dataFolder;
    std::filesystem::path musicFolder;
    /// Without a server address the game runs a server of its own on loopback.
    OnlineSettings online;
    /// Opened in place of the usual start-up.
    std::string scene;

    IVec2 size{1280, 720};
    bool isFullscreen = false;
    /// No window and no sound. Whoever makes the game steps its frames.
    bool isHeadless = false;
    uint64_t seed = 0;
};

/// One run of Busline, put together: the engine, its devices, the server and the first scene, which loads with the
/// first frame.
class Game {
public:
    /// Throws `std::runtime_error`, with one line for the player, when the game cannot start.
    explicit Game(const GameOptions& options);

    /// Plays in real time until the player quits. Needs the window.
    void Run();
    /// Nothing when the game uses a server elsewhere.
    GameServer* OwnServer() { return server ? &*server : nullptr; }

private:
    void Connect(OnlineSettings online);

    std::optional<GameServer> server;  ///< Outlives the engine, whose last requests it may still be answering.
    Engine engine;
};

}  // namespace busline
