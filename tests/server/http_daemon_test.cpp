#include "server/http_daemon.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "server/stranger_clients.h"

namespace busline::server {
namespace {

using namespace std::chrono_literals;
using strangers::Clock;
using strangers::Connect;
using strangers::IsOpen;
using strangers::SendAll;
using strangers::StatusOf;

/// Echoes the length of the body it was given, and holds a request for "/slow" until it is let go.
class Daemon : public testing::Test {
protected:
    static HttpDaemon::Limits ShortLimits() {
        return {.connections = 40,
                .connectionsPerAddress = 4,
                .secondsIdle = 1,
                .headersTime = 600ms,
                .bodyTime = 600ms,
                .headerCount = 20,
                .bodyBytes = 1000};
    }

    HttpDaemon::Handlers Handlers() {
        return {.takesBody = [](const HttpRequest& request) { return request.method == "POST"; },
                .answer =
                    [this](const HttpRequest& request) {
                        if (request.path == "/slow") {
                            std::unique_lock lock(mutex);
                            letGo.wait(lock, [&] { return isLetGo; });
                        }
                        return HttpResponse{.body = std::to_string(request.body.size())};
                    },
                .refuse = [](int status, const std::string& reason) { return HttpResponse{status, "", reason}; }};
    }

    /// The status of what one client sends, from its own address; -1 when it could not connect.
    int Exchange(const std::string& request, const std::string& from = "127.0.7.1") const {
        const int socket = Connect(from, daemon->Port());
        if (socket < 0) return -1;
        SendAll(socket, request);
        const int status = StatusOf(socket, Clock::now() + 2s);
        close(socket);
        return status;
    }

    void LetGo() {
        const std::scoped_lock lock(mutex);
        isLetGo = true;
        letGo.notify_all();
    }

    std::mutex mutex;
    std::condition_variable letGo;
    bool isLetGo = false;
    std::optional<HttpDaemon> daemon{std::in_place, "127.0.0.1", 0, Handlers(), ShortLimits()};
};

std::string Post(const std::string& headers, const std::string& body = "") {
    return "POST /save HTTP/1.1\r\nHost: here\r\n" + headers + "\r\n" + body;
}

std::string Packed(const std::string& text) {
    uLongf size = compressBound(text.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(text.data()), text.size());
    packed.resize(size);
    return packed;
}

TEST_F(Daemon, JudgesARequestByItsHeadersBeforeItsBodyArrives) {
    std::string manyHeaders;
    for (int header = 0; header < 21; ++header) manyHeaders += "X-" + std::to_string(header) + ": 1\r\n";
    const std::string small = Packed("{}");
    const std::string large = Packed(std::string(5000, ' '));
    struct Case {
        std::string request;
        int status;
    };
    const std::vector<Case> cases = {
        {Post("Content-Length: 2\r\n", "{}"), 200},
        {Post("Content-Length: 2\r\nContent-Length: 02\r\n", "{}"), 200},
        {Post("Transfer-Encoding: chunked\r\n", "2\r\n{}\r\n0\r\n\r\n"), 200},
        {Post("Content-Encoding: deflate\r\nContent-Length: " + std::to_string(small.size()) + "\r\n", small), 200},
        // Nothing of these bodies is sent: the answer must come all the same.
        {Post("Content-Length: 1000000000000\r\n"), 413},
        {Post("Content-Length: 2\r\nContent-Length: 20\r\n"), 400},
        {Post(manyHeaders + "Content-Length: 2\r\n"), 431},
        {Post("X-Long: " + std::string(40000, 'x') + "\r\nContent-Length: 2\r\n"), 431},
        {Post("Content-Encoding: br\r\nContent-Length: 2\r\n"), 415},
        // Longer than the limit once unpacked, or only when sent in chunks.
        {Post("Content-Encoding: deflate\r\nContent-Length: " + std::to_string(large.size()) + "\r\n", large), 413},
        {Post("Transfer-Encoding: chunked\r\n", "3e8\r\n" + std::string(1000, ' ') + "\r\n1\r\n \r\n0\r\n\r\n"), 413},
        {Post("Content-Encoding: gzip\r\nContent-Length: 5\r\n", "hello"), 400},
    };
    int client = 0;
    for (const Case& each : cases) {
        EXPECT_EQ(Exchange(each.request, "127.0.8." + std::to_string(++client)), each.status)
            << each.request.substr(0, 90);
    }
}

TEST_F(Daemon, ClosesConnectionsThatMissTheirDeadlines) {
    struct Case {
        const char* what;
        std::string head;
        std::chrono::milliseconds dripEvery;
    };
    const std::vector<Case> cases = {{"silent", "", 0ms},
                                     {"dripping headers", "POST /save HTTP/1.1\r\nX-Slow: ", 200ms},
                                     {"dripping a body", Post("Content-Length: 500\r\n"), 200ms}};
    for (const Case& each : cases) {
        const int socket = Connect("127.0.7.2", daemon->Port());
        ASSERT_GE(socket, 0) << each.what;
        SendAll(socket, each.head);
        const Clock::time_point start = Clock::now();
        while (IsOpen(socket) && Clock::now() - start < 5s) {
            if (each.dripEvery > 0ms) SendAll(socket, "x");
            std::this_thread::sleep_for(each.dripEvery > 0ms ? each.dripEvery : 50ms);
        }
        close(socket);
        const auto open = Clock::now() - start;
        EXPECT_GT(open, 500ms) << each.what;
        EXPECT_LT(open, 2s) << each.what;
    }
}

TEST_F(Daemon, AnswersTheCrowdOfOneAddressWith503AndServesTheOthers) {
    // Deadlines far enough away that a busy machine cannot make them cut the idle connections while they are counted.
    HttpDaemon::Limits patient = ShortLimits();
    patient.secondsIdle = 30;
    patient.headersTime = 30s;
    daemon.emplace("127.0.0.1", 0, Handlers(), patient);
    std::vector<int> idle;
    for (int client = 0; client < 4; ++client) idle.push_back(Connect("127.0.7.3", daemon->Port()));
    // A connection counts once one of the daemon's threads has taken it in, which a busy machine may delay.
    int crowded = 0;
    for (const Clock::time_point start = Clock::now(); crowded != 503 && Clock::now() - start < 2s;) {
        crowded = Exchange(Post("Content-Length: 2\r\n", "{}"), "127.0.7.3");
        if (crowded != 503) std::this_thread::sleep_for(20ms);
    }
    EXPECT_EQ(crowded, 503);
    EXPECT_EQ(Exchange(Post("Content-Length: 2\r\n", "{}"), "127.0.7.4"), 200);

    // Past twice the limit, a connection is closed before it can say anything. The connection that was answered 503
    // counts until the daemon has seen it closed, which it is given a moment for.
    std::this_thread::sleep_for(200ms);
    for (int client = 0; client < 8; ++client) idle.push_back(Connect("127.0.7.3", daemon->Port()));
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(std::ranges::count_if(idle, IsOpen), 8);
    for (const int socket : idle) close(socket);
}

TEST_F(Daemon, ServesOthersWhileARequestIsBeingAnsweredAndFinishesItWhenStopped) {
    const int slow = Connect("127.0.7.5", daemon->Port());
    ASSERT_GE(slow, 0);
    SendAll(slow, "GET /slow HTTP/1.1\r\nHost: here\r\n\r\n");
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(Exchange("GET /quick HTTP/1.1\r\nHost: here\r\n\r\n"), 200);

    std::jthread stopping([this] { daemon.reset(); });
    std::this_thread::sleep_for(100ms);
    LetGo();
    EXPECT_EQ(StatusOf(slow, Clock::now() + 2s), 200);
    close(slow);
}

// A request must not wait for one that happens to share its network thread: a commit holds its worker for as long
// as the disk takes.
TEST_F(Daemon, AnswersEveryConnectionWhileAllWorkersButOneAreHeld) {
    const int held = HttpDaemon::Limits{}.workers - 1;
    // Connected in turn, one held and one quick, before any request is sent, so that the two kinds share the
    // network threads however the connections are spread over them.
    std::vector<int> heldSockets;
    std::vector<int> quickSockets;
    for (int client = 0; client < held; ++client) {
        heldSockets.push_back(Connect("127.0.9." + std::to_string(2 * client + 1), daemon->Port()));
        quickSockets.push_back(Connect("127.0.9." + std::to_string(2 * client + 2), daemon->Port()));
        std::this_thread::sleep_for(5ms);
    }
    std::this_thread::sleep_for(100ms);
    for (const int socket : heldSockets) SendAll(socket, "GET /slow HTTP/1.1\r\nHost: here\r\n\r\n");
    std::this_thread::sleep_for(100ms);
    for (const int socket : quickSockets) SendAll(socket, "GET /quick HTTP/1.1\r\nHost: here\r\n\r\n");
    // Whatever is answered in a second waits to be read.
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(
        std::ranges::count_if(quickSockets, [](int socket) { return StatusOf(socket, Clock::now() + 100ms) == 200; }),
        held);

    LetGo();
    for (const int socket : heldSockets) EXPECT_EQ(StatusOf(socket, Clock::now() + 2s), 200);
    for (const int socket : heldSockets) close(socket);
    for (const int socket : quickSockets) close(socket);
}

// As the game does when it quits while its saves are still going out.
TEST(DaemonStop, StopsWhileClientsKeepSending) {
    const HttpDaemon::Handlers handlers{
        .takesBody = [](const HttpRequest&) { return false; },
        .answer = [](const HttpRequest&) { return HttpResponse{.body = "ok"}; },
        .refuse = [](int status, const std::string& reason) { return HttpResponse{status, "", reason}; }};
    for (int round = 0; round < 20; ++round) {
        std::optional<HttpDaemon> daemon{std::in_place, "127.0.0.1", 0, handlers, HttpDaemon::Limits{}};
        const int port = daemon->Port();
        std::vector<std::jthread> clients;
        for (int client = 0; client < 8; ++client) {
            clients.emplace_back([port](const std::stop_token& stop) {
                while (!stop.stop_requested()) {
                    const int socket = Connect("127.0.0.1", port);
                    if (socket < 0) continue;
                    SendAll(socket, "GET /quick HTTP/1.1\r\nHost: here\r\n\r\n");
                    StatusOf(socket, Clock::now() + 200ms);
                    close(socket);
                }
            });
        }
        std::this_thread::sleep_for(20ms);
        daemon.reset();
    }
}

}  // namespace
}  // namespace busline::server
