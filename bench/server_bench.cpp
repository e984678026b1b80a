#include <fcntl.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <random>
#include <stdexcept>

#include "bench.h"
#include "engine/core/temp_folder.h"
#include "game/playerdata/links/online_settings.h"
#include "server/game_server.h"
#include "server/player_store.h"
#include "server/stranger_clients.h"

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

/// The server program beside this one, in a process of its own, so that its peak memory is its own.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& data) {
        const std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "busline-server";
        std::array<int, 2> output{};
        if (pipe2(output.data(), O_CLOEXEC) != 0) throw std::runtime_error("No pipe for the server");
        id = fork();
        if (id == 0) {
            dup2(output[1], STDOUT_FILENO);
            execl(program.c_str(), program.c_str(), "--data-dir", data.c_str(), "--content-dir", data.c_str(), "--port",
                  "0", nullptr);
            _exit(127);
        }
        close(output[1]);
        // "Listening on http://127.0.0.1:40123"
        std::string said;
        char byte = 0;
        while (read(output[0], &byte, 1) == 1 && byte != '\n') said += byte;
        close(output[0]);
        const size_t colon = said.rfind(':');
        port = colon == std::string::npos ? 0 : std::atoi(said.c_str() + colon + 1);
        if (port <= 0) throw std::runtime_error("The server did not start: " + program);
    }

    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    ~ServerProcess() {
        kill(id, SIGTERM);
        waitpid(id, nullptr, 0);
    }

    int Port() const { return port; }

    double PeakMegabytes() const {
        std::ifstream status("/proc/" + std::to_string(id) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmHWM:")) return std::atof(line.c_str() + 6) / 1024;
        }
        return 0;
    }

private:
    pid_t id = 0;
    int port = 0;
};

/// A player saves every 0.1 s while strangers hold idle connections, drip headers and bodies, stream a body
/// declared at 10^12 bytes and send floods of headers.
void SaveAmongStrangers(float seconds) {
    const TempFolder folder;
    const ServerProcess server(folder.Path());
    strangers::Outcome outcome =
        strangers::Attack(server.Port(), {},
                          std::chrono::duration_cast<strangers::Clock::duration>(std::chrono::duration<float>(seconds)))
            .Run();
    Report("saves", outcome.saves);
    Report("failed-saves", outcome.failedSaves);
    Report("save-p99-ms", outcome.saveMs.empty() ? 0 : Percentile(outcome.saveMs, 99));
    Report("slowest-save-ms", outcome.slowestSaveMs);
    Report("peak-memory-mb", server.PeakMegabytes());
    Report("huge-bodies-refused", outcome.hugeRefused);
    Report("slowest-refusal-ms", outcome.slowestRefusalMs);
    Report("header-floods", static_cast<double>(outcome.floodAnswers.size()));
    Report("header-floods-refused",
           static_cast<double>(std::ranges::count_if(outcome.floodAnswers, [](int status) { return status >= 400; })));
    Report("idle-connections-closed", outcome.idleClosed);
    Report("drips-cut", outcome.dripsCut);
}

const Scenario kStrangers{"server-strangers", SaveAmongStrangers};

}  // namespace
}  // namespace busline::bench
