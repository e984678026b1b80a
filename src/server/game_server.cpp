/*
 * Answers the game's HTTP requests. The daemon first asks whether a request's body is wanted, then
 * calls Respond on a worker thread, which sends known posts to the player service and reads to
 * content, pages or documents. Workers share one Parts, where a mutex guards the announcements
 * because Announce may replace them at any time. Exceptions become JSON failures, while unknown
 * paths get a plain 404.
 */
#include "server/game_server.h"

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "server/content_files.h"
#include "server/http_daemon.h"
#include "server/pages.h"
#include "server/player_service.h"

namespace busline {
namespace {

using server::Answer;
using server::Document;
using server::HttpRequest;
using server::HttpResponse;
using server::PlayerService;

const std::string kEndpoints = "/games/lk/velmora/v3/endpoints.json";
const std::string kDisclaimer = "/games/lk/velmora/v3/disclaimer.json";
const std::string kGetProfile = "/games/lk/velmora/config/profile/getProfile.php";
const std::string kSetProfile = "/games/lk/velmora/config/profile/setProfile.php";
const std::string kLeaderboard = "/games/lk/velmora/api/v1/leaderboard.php";
const std::string kRank = "/games/lk/velmora/api/v1/rank.php";
const std::string kEarnings = "/games/lk/velmora/api/v1/coins.php";
const std::string kProbe = "/probe";
const std::string kPages = "/pages/";
const std::string kContent = "/content/";

using PlayerOperation = Answer (PlayerService::*)(const server::PlayerRequest&);

// Decides both whose bodies are read and which operation runs, so a new post needs only an entry
// here. It copies the path constants during static initialisation and must stay below them.
const std::map<std::string, PlayerOperation> kPosts = {{kGetProfile, &PlayerService::GetProfile},
                                                       {kSetProfile, &PlayerService::SetProfile},
                                                       {kEarnings, &PlayerService::AddEarnings},
                                                       {kRank, &PlayerService::OwnRank}};

HttpResponse Send(const Answer& answer) {
    return {.status = answer.code,
            .contentType = "application/json",
            .body = answer.body.dump(-1, ' ', false, Document::error_handler_t::replace)};
}

/// Not JSON: the game would take a readable 404 for an unknown player.
HttpResponse NoSuchPath() { return {.status = 404, .contentType = "text/plain", .body = "Not found\n"}; }

// The switches travel as the strings "true" and "false", not as JSON booleans; servermaintenance
// alone is a number, 1 or 0.
const char* Switch(bool isOn) { return isOn ? "true" : "false"; }

Document EndpointsDocument(const std::string& base, const Announcements& news) {
    return {{"getProfile", base + kGetProfile},
            {"setProfile", base + kSetProfile},
            {"get_leaderboard", base + kLeaderboard},
            {"get_single_rank", base + kRank},
            {"set_Total_Coins", base + kEarnings},
            {"disclaimerlink", base + kDisclaimer},
            {"privacyLink", base + kPages + "privacy"},
            {"termsLink", base + kPages + "terms"},
            {"ContactLink", base + kPages + "contact"},
            {"faqlink", base + kPages + "faq"},
            {"banner_url", base + kContent + "banner.png"},
            {"banner_visibility", Switch(news.showBanner)},
            {"update_required", Switch(news.updateRequired)},
            {"latest_version", news.latestVersion},
            {"playstore_url", news.storeUrl},
            {"servermaintenance", news.maintenance ? 1 : 0}};
}

PlayerService OpenPlayers(const std::filesystem::path& folder) {
    try {
        return PlayerService(folder);
    } catch (const std::exception& failure) {
        // Whatever the cause, the operator gets a single exception type that names the folder.
        throw std::runtime_error(fmt::format("Cannot keep profiles in {}: {}", folder.string(), failure.what()));
    }
}

}  // namespace

struct GameServer::Parts {
    // Members are built in the order they are declared, so the options, the mutex and the players
    // exist before the daemon starts threads that use them. The handler keeps a pointer to this
    // object, which therefore must not move; GameServer holds it on the heap.
    explicit Parts(const Options& wanted)
        : options(wanted),
          players(OpenPlayers(wanted.dataFolder)),
          daemon(
              options.bindAddress, options.port,
              {.takesBody = [](const HttpRequest& request) { return IsPlayerPost(request); },
               .answer = std::bind_front(&Parts::Respond, this),
               .refuse = [](int status, const std::string& reason) { return Send(Answer::Failure(status, reason)); }},
              {}) {}

    /// Only the known posts have their bodies read.
    static bool IsPlayerPost(const HttpRequest& request) {
        return request.method == "POST" && kPosts.contains(request.path);
    }

    HttpResponse Respond(const HttpRequest& request) {
        try {
            // The daemon reads a body only when this same test has passed, so the two must agree.
            // It also guarantees that the lookup finds an entry.
            if (IsPlayerPost(request))
                return Send((players.*kPosts.at(request.path))(server::PlayerRequest(request.body)));
            const bool isRead = request.method == "GET" || request.method == "HEAD";
            // Other methods, a post to an unlisted path and a GET of a post-only path all end in
            // the same 404.
            return (isRead ? Get(request) : std::nullopt).value_or(NoSuchPath());
        } catch (const server::BadRequest& refusal) {
            // The reason for a bad request goes back to the client, whereas the text of other
            // failures goes only to the log, since it may hold paths or SQL errors.
            return Send(Answer::Failure(400, refusal.what()));
        } catch (const std::exception& failure) {
            fmt::print(stderr, "[Server] {}\n", failure.what());
            return Send(Answer::Failure(500, "Internal error"));
        }
    }

    std::optional<HttpResponse> Get(const HttpRequest& request) {
        // The prefix is cut off before the lookup: "/content/banner.png" asks the content folder
        // for "banner.png".
        const std::string& path = request.path;
        // Everything is sent whole.
        if (path.starts_with(kContent)) return server::ContentFile(options.contentFolder, path.substr(kContent.size()));
        if (path.starts_with(kPages)) {
            const std::optional<std::string> page = server::WebPage(path.substr(kPages.size()));
            if (!page) return std::nullopt;
            return HttpResponse{.contentType = "text/html; charset=utf-8", .body = *page};
        }
        if (path == kProbe) return HttpResponse{.status = 204};
        const std::optional<server::Answer> answer = GetDocument(request);
        if (!answer) return std::nullopt;
        return Send(*answer);
    }

    std::optional<server::Answer> GetDocument(const HttpRequest& request) {
        // Answered before the lock is taken, so a ranking query never holds up Announce.
        if (request.path == kLeaderboard) return players.TopList();
        // Held while the document is built, so it cannot mix old and new announcements. Only the
        // announcements change after construction; the other options are read without the lock.
        const std::scoped_lock lock(announcing);
        const Announcements& news = options.announcements;
        if (request.path == kEndpoints) return server::Answer{.body = EndpointsDocument(BaseAddress(request), news)};
        if (request.path == kDisclaimer) return server::Answer{.body = {{"isEnabled", Switch(news.showDisclaimer)}}};
        return std::nullopt;
    }

    std::string BaseAddress(const HttpRequest& request) const {
        const std::string& chosen = options.publicUrl;
        // The endpoint paths begin with a slash, so trailing ones are dropped here: in "host//"
        // the last other character is at index 3, and four characters stay. An address of slashes
        // alone becomes empty, as npos + 1 is 0.
        if (!chosen.empty()) return chosen.substr(0, chosen.find_last_not_of('/') + 1);
        // Without a public address, links follow the Host header the player used, always with
        // plain http; a request with no Host gets the daemon's own address.
        return request.host.empty() ? daemon.Url() : "http://" + request.host;
    }

    Options options;
    std::mutex announcing;
    PlayerService players;
    server::HttpDaemon daemon;  ///< Last, so that it stops before whatever its handlers use.
};

GameServer::GameServer(const Options& options) : parts(std::make_unique<Parts>(options)) {}
// Defined here because the unique_ptr needs the complete Parts to delete it.
GameServer::~GameServer() = default;

int GameServer::Port() const { return parts->daemon.Port(); }
std::string GameServer::Url() const { return parts->daemon.Url(); }

// The argument is already the callee's own, so only a move happens under the lock. Documents built
// afterwards carry the new values.
void GameServer::Announce(Announcements announcements) {
    const std::scoped_lock lock(parts->announcing);
    parts->options.announcements = std::move(announcements);
}

}  // namespace busline
