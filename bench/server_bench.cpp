#include <httplib.h>

#include <random>

#include "bench.h"
#include "engine/core/temp_folder.h"
#include "game/playerdata/links/online_settings.h"
#include "server/game_server.h"
#include "server/player_store.h"

namespace busline::bench {
namespace {

constexpr int64_t kProfiles = 100'000;
constexpr int64_t kFirstNumber = 700'000'000;
constexpr int kClients = 16;

using Request = httplib::Result (*)(httplib::Client&, const std::string& phone, int serial);

httplib::Result SaveProfile(httplib::Client& client, const std::string& phone, int serial) {
    server::Document profile = server::BlankProfile();
    profile["phone_number"] = phone;
    profile["coins"] = serial;
    return client.Post(std::string(ServerPath::kSetProfile), profile.dump(), "application/json");
}

httplib::Result TopList(httplib::Client& client, const std::string&, int) {
    return client.Get(std::string(ServerPath::kLeaderboard));
}

httplib::Result OwnRank(httplib::Client& client, const std::string& phone, int) {
    return client.Post(std::string(ServerPath::kRank), server::Document{{"phone_number", phone}}.dump(),
                       "application/json");
}

constexpr std::pair<const char*, Request> kRequests[] = {
    {"profile-save-p99-ms", SaveProfile}, {"top-list-p99-ms", TopList}, {"own-rank-p99-ms", OwnRank}};

using Timings = std::array<std::vector<double>, std::size(kRequests)>;

/// In one transaction: through the server it would take a commit each.
void Populate(const std::filesystem::path& folder) {
    server::PlayerStore{folder};
    server::Database database(folder / "profiles.db");
    const std::string profile = server::BlankProfile().dump();
    std::mt19937 random;
    database.Execute("BEGIN");
    for (int64_t player = 0; player < kProfiles; ++player) {
        database.Execute("INSERT INTO players (phone, profile, earned, distance) VALUES (?, ?, ?, 0)",
                         std::to_string(kFirstNumber + player), profile, static_cast<int64_t>(random() % 1'000'000));
    }
    database.Execute("COMMIT");
}

/// Sends the three requests in turn, without a pause. Gives the number that failed.
int Hammer(const std::stop_token& stop, const std::string& url, int seed, Timings& timings) {
    httplib::Client client(url);
    client.set_tcp_nodelay(true);
    std::mt19937 random(seed);
    int failures = 0;
    for (int serial = 0; !stop.stop_requested(); ++serial) {
        const size_t kind = serial % timings.size();
        const std::string phone = std::to_string(kFirstNumber + random() % kProfiles);
        timings[kind].push_back(Milliseconds([&] {
            const httplib::Result result = kRequests[kind].second(client, phone, serial);
            if (!result || result->status != 200) ++failures;
        }));
    }
    return failures;
}

void LoadTheServer(float seconds) {
    const TempFolder folder;
    Populate(folder.Path());
    std::optional<GameServer> server;
    Report("start-ms", Milliseconds([&] { server.emplace(GameServer::Options{.dataFolder = folder.Path()}); }));

    std::array<Timings, kClients> timings;
    std::atomic<int> failures = 0;
    std::vector<std::jthread> clients;
    for (int client = 0; client < kClients; ++client) {
        clients.emplace_back([&, client](const std::stop_token& stop) {
            failures += Hammer(stop, server->Url(), client, timings[client]);
        });
    }
    std::this_thread::sleep_for(std::chrono::duration<float>(seconds));
    clients.clear();

    size_t requests = 0;
    for (size_t kind = 0; kind < std::size(kRequests); ++kind) {
        std::vector<double> all;
        for (const Timings& own : timings) all.insert(all.end(), own[kind].begin(), own[kind].end());
        requests += all.size();
        Report(kRequests[kind].first, Percentile(all, 99));
    }
    Report("requests-per-second", static_cast<double>(requests) / seconds);
    Report("failures", failures);
    Report("stop-ms", Milliseconds([&] { server.reset(); }));
}

const Scenario kServer{"server", LoadTheServer};

}  // namespace
}  // namespace busline::bench
