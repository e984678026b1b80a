#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace busline {

/// What the operator tells every player, through the endpoints document and the disclaimer switch.
struct Announcements {
    bool maintenance = false;
    bool showDisclaimer = true;
    bool showBanner = false;
    bool updateRequired = false;
    std::string latestVersion;
    std::string storeUrl;  ///< Empty: the game's built-in store page.
};

/// The game server: profiles, ranking, the endpoints document, web pages and downloadable content.
/// It answers from the end of its constructor until its destructor, on threads of its own.
class GameServer {
public:
    struct Options {
        std::filesystem::path dataFolder;     ///< Made if missing. Holds `profiles.db`.
        std::filesystem::path contentFolder;  ///< The packed catalog, bundles and banner: `content` beside `bin`.
        std::string bindAddress = "127.0.0.1";
        int port = 0;           ///< 0 takes a free one.
        std::string publicUrl;  ///< The address that players use, behind a proxy. Empty: the one they asked for.
        Announcements announcements;
    };

    /// Throws `std::runtime_error`, with one line for the operator, when the data or the port cannot be had.
    explicit GameServer(const Options& options);
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;
    /// Finishes the requests that are being answered.
    ~GameServer();

    int Port() const;
    /// The base address: "http://127.0.0.1:40123".
    std::string Url() const;
    /// Any thread may call this.
    void Announce(Announcements announcements);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace busline
