/*
 * Runs the game server as a program of its own. `main` fills the options with defaults, lets the
 * command line overwrite them in place, then holds a server open until SIGINT or SIGTERM arrives.
 * An exception on the way ends as one line on stderr and exit code 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "app/command_line.h"
#include "server/game_server.h"

namespace {

namespace fs = std::filesystem;
using busline::GameServer;

constexpr int kDefaultPort = 8765;

void Describe(CLI::App& app, GameServer::Options& options) {
    busline::DescribeCommon(app);
    // Applies only to options added after it, so it must stay above them. The help then shows the
    // values that `options` holds at this moment.
    app.option_defaults()->always_capture_default();

    app.add_option("--data-dir", options.dataFolder, "Where the profiles are kept");
    app.add_option("--content-dir", options.contentFolder, "The catalog, bundles and banner.png to serve");
    app.add_option("--bind", options.bindAddress, "The address to listen on");
    app.add_option("--port", options.port, "0 takes a free one")->check(CLI::Range(0, 65535));
    app.add_option("--public-url", options.publicUrl, "The address that players use, behind a proxy");

    busline::Announcements& news = options.announcements;
    app.add_flag("--maintenance", news.maintenance, "Keep players at the entry screen");
    app.add_flag("--disclaimer,!--no-disclaimer", news.showDisclaimer, "Show the disclaimer (the default)");
    app.add_flag("--banner", news.showBanner, "Show the update banner to versions before the latest");
    app.add_flag("--update-required", news.updateRequired, "Show that banner to everyone, with no way past it");
    app.add_option("--latest-version", news.latestVersion, "The newest version of the game");
    app.add_option("--store-url", news.storeUrl, "The page that the banner's button opens");
}

void ServeUntilInterrupted(const GameServer::Options& options) {
    // Blocked before the server's threads start, so that they inherit the mask and only the wait below hears them.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    const GameServer server(options);
    // Taken from the server rather than the options, since port 0 is settled only once it listens.
    // The flush matters when stdout is a pipe: the text would otherwise sit in the buffer during
    // the wait.
    fmt::print("Listening on {}\n", server.Url());
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stops, &signal);
}

}  // namespace

int main(int argc, char** argv) try {
    // The content folder is found from the program's own place: /opt/busline/bin/server gives
    // /opt/busline/content.
    GameServer::Options options{
        .dataFolder = busline::DataHome() / "busline-server",
        .contentFolder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content",
        .port = kDefaultPort};
    CLI::App app("The game server of Busline: profiles, ranking and downloadable maps.");
    Describe(app, options);
    // Returns from `main` by itself on `--help` or a bad option, so no server starts then.
    CLI11_PARSE(app, argc, argv);
    ServeUntilInterrupted(options);
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
}
