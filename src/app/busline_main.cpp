#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <optional>
#include <random>

#include "app/command_line.h"
#include "app/game.h"
#include "engine/core/strings.h"
#include "engine/core/temp_folder.h"
#include "game/shell/scene_names.h"

namespace busline {
namespace {

constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 8192;

IVec2 ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Split(text, 'x');
    const IVec2 size{ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0)};
    if (sides.size() == 2 && std::min(size.x, size.y) >= kSmallestSide && std::max(size.x, size.y) <= kLargestSide) {
        return size;
    }
    throw CLI::ValidationError(
        "--size", fmt::format("'{}' is not WIDTHxHEIGHT with sides of {} to {}", text, kSmallestSide, kLargestSide));
}

std::string CheckAddress(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://")
               ? ""
               : "the address must begin with http:// or https://";
}

void DescribePlay(CLI::App& app, GameOptions& options) {
    app.add_option("--data-dir", options.dataFolder, "Where progress and downloads are kept")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_option("--music-dir", options.musicFolder, "Your own music")->type_name("DIR")->capture_default_str();
    app.add_option("--server", options.online.serverUrl, "A game server to use in place of the built-in one")
        ->type_name("URL")
        ->check(CheckAddress);
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "The window's size in pixels")
        ->type_name("WxH");
    app.add_flag("--fullscreen", options.isFullscreen, "Fill the screen");
    app.add_option("--scene", options.scene, "Open a scene or a map directly")->type_name("NAME");
    app.add_flag_callback("--verbose", [] { Log::SetTerminalLevel(Log::Level::Info); }, "Print the whole log");
}

void DescribeServices(CLI::App& app, OnlineSettings& online) {
    app.option_defaults()->group("Addresses (the game server's own unless given)");
    app.add_option("--probe-url", online.probeUrl, "Answers while there is a connection")->check(CheckAddress);
    app.add_option("--catalog-url", online.catalogUrl, "The catalog of downloadable maps")->check(CheckAddress);
    app.add_option("--store-url", online.storePageUrl, "The page that offers updates")->check(CheckAddress);

    app.option_defaults()->group("Service identifiers");
    app.add_option("--mediation-app-key", online.mediationAppKey);
    app.add_option("--mediation-ad-unit", online.mediationAdUnitId);
    app.add_option("--fallback-ad-unit", online.fallbackAdUnitId);
    app.add_option("--push-app-id", online.pushAppId);
    app.add_option("--analytics-key", online.analyticsKey);
}

int Play(int argc, char** argv) {
    GameOptions options{
        .dataFolder = DataHome() / "busline", .musicFolder = MusicFolder(), .seed = std::random_device{}()};
    CLI::App app("Busline: drive a bus around a tropical island.");
    DescribeCommon(app);
    DescribePlay(app, options);
    DescribeServices(app, options.online);
    CLI11_PARSE(app, argc, argv);

    // The workshop's testers change the saved progress, and most of them answer in the log.
    std::optional<TempFolder> throwAway;
    if (options.scene == kWorkshopScene) {
        if (app.count("--data-dir") == 0) options.dataFolder = throwAway.emplace().Path();
        Log::SetTerminalLevel(Log::Level::Info);
    }
    Game(options).Run();
    return 0;
}

}  // namespace
}  // namespace busline

int main(int argc, char** argv) try { return busline::Play(argc, argv); } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
}
