#include "server/game_server.h"

#include <fmt/format.h>

#include "server/content_files.h"
#include "server/listener.h"
#include "server/pages.h"
#include "server/player_service.h"

namespace busline {
namespace {

using httplib::Request;
using httplib::Response;
using server::Answer;
using server::Document;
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

constexpr size_t kMaxBodyBytes = 64 << 10;

using PlayerOperation = Answer (PlayerService::*)(const server::PlayerRequest&);

const std::map<std::string, PlayerOperation> kPosts = {{kGetProfile, &PlayerService::GetProfile},
                                                       {kSetProfile, &PlayerService::SetProfile},
                                                       {kEarnings, &PlayerService::AddEarnings},
                                                       {kRank, &PlayerService::OwnRank}};

void Send(Response& response, const Answer& answer) {
    response.status = answer.code;
    response.set_content(answer.body.dump(-1, ' ', false, Document::error_handler_t::replace), "application/json");
}

/// Not JSON: the game would take a readable 404 for an unknown player.
void SendNoSuchPath(Response& response) {
    response.status = 404;
    response.set_content("Not found\n", "text/plain");
}

void SendException(const Request&, Response& response, const std::exception_ptr& thrown) {
    try {
        std::rethrow_exception(thrown);
    } catch (const server::BadRequest& refusal) {
        Send(response, Answer::Failure(400, refusal.what()));
    } catch (const std::exception& failure) {
        fmt::print(stderr, "[Server] {}\n", failure.what());
        Send(response, Answer::Failure(500, "Internal error"));
    }
}

/// Nothing when it is too long. The library's own limit misses chunked and compressed bodies.
std::optional<std::string> ReadBody(const Request& request, const httplib::ContentReader& read) {
    if (request.is_multipart_form_data()) throw server::BadRequest("The body is not a JSON object");
    std::string body;
    const bool isWhole =
        read([&](const char* bytes, size_t count) { return body.append(bytes, count).size() <= kMaxBodyBytes; });
    if (body.size() > kMaxBodyBytes || request.get_header_value<uint64_t>("Content-Length") > kMaxBodyBytes) {
        return std::nullopt;
    }
    if (!isWhole) throw server::BadRequest("The body is incomplete");
    return body;
}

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
        throw std::runtime_error(fmt::format("Cannot keep profiles in {}: {}", folder.string(), failure.what()));
    }
}

}  // namespace

struct GameServer::Parts {
    explicit Parts(const Options& wanted) : options(wanted), players(OpenPlayers(wanted.dataFolder)) {
        listener.set_payload_max_length(kMaxBodyBytes);
        listener.set_exception_handler(SendException);
        listener.set_pre_routing_handler(std::bind_front(&Parts::Route, this));
        for (const auto& [path, operation] : kPosts) {
            listener.Post(path,
                          httplib::Server::HandlerWithContentReader(std::bind_front(&Parts::Post, this, operation)));
        }
        listener.Start(options.bindAddress, options.port);
    }

    /// Answers all but the known posts, so that no other body is ever read.
    httplib::Server::HandlerResponse Route(const Request& request, Response& response) {
        using enum httplib::Server::HandlerResponse;
        // Everything is sent whole: the library would promise a range that lies beyond the end of a file.
        const_cast<Request&>(request).ranges.clear();
        if (request.method == "POST" && kPosts.contains(request.path)) return Unhandled;
        const bool isRead = request.method == "GET" || request.method == "HEAD";
        if (!isRead || !Get(request, response)) SendNoSuchPath(response);
        return Handled;
    }

    bool Get(const Request& request, Response& response) {
        const std::string& path = request.path;
        if (path.starts_with(kContent)) {
            return server::ServeContentFile(options.contentFolder, path.substr(kContent.size()), response);
        }
        if (path.starts_with(kPages)) {
            const std::optional<std::string> page = server::WebPage(path.substr(kPages.size()));
            if (page) response.set_content(*page, "text/html; charset=utf-8");
            return page.has_value();
        }
        if (path == kProbe) {
            response.status = 204;
            return true;
        }
        const std::optional<Answer> answer = GetDocument(request);
        if (answer) Send(response, *answer);
        return answer.has_value();
    }

    std::optional<Answer> GetDocument(const Request& request) {
        if (request.path == kLeaderboard) return players.TopList();
        const std::scoped_lock lock(announcing);
        const Announcements& news = options.announcements;
        if (request.path == kEndpoints) return Answer{.body = EndpointsDocument(BaseAddress(request), news)};
        if (request.path == kDisclaimer) return Answer{.body = {{"isEnabled", Switch(news.showDisclaimer)}}};
        return std::nullopt;
    }

    void Post(PlayerOperation operation, const Request& request, Response& response,
              const httplib::ContentReader& read) {
        const std::optional<std::string> body = ReadBody(request, read);
        Send(response,
             body ? (players.*operation)(server::PlayerRequest(*body)) : Answer::Failure(413, "The body is too long"));
    }

    std::string BaseAddress(const Request& request) const {
        const std::string& chosen = options.publicUrl;
        if (!chosen.empty()) return chosen.substr(0, chosen.find_last_not_of('/') + 1);
        return request.has_header("Host") ? "http://" + request.get_header_value("Host") : listener.Url();
    }

    Options options;
    std::mutex announcing;
    PlayerService players;
    server::Listener listener;  ///< Last, so that it stops before whatever its handlers use.
};

GameServer::GameServer(const Options& options) : parts(std::make_unique<Parts>(options)) {}
GameServer::~GameServer() = default;

int GameServer::Port() const { return parts->listener.Port(); }
std::string GameServer::Url() const { return parts->listener.Url(); }

void GameServer::Announce(Announcements announcements) {
    const std::scoped_lock lock(parts->announcing);
    parts->options.announcements = std::move(announcements);
}

}  // namespace busline
