#pragma once

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// Clients that try to stall a game server on loopback, and a player who saves beside them. Every socket has short
// time-outs and every loop ends at its deadline, so a run stops by itself.
namespace busline::strangers {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

inline constexpr const char* kSavePath = "/games/lk/velmora/config/profile/setProfile.php";

/// What the strangers do, and from which loopback addresses. Each kind has addresses of its own.
struct Crowd {
    int idle = 500;          ///< Connections that send nothing, opened again whenever they are closed.
    int idleAddresses = 10;  ///< Spread over 127.0.1.1 and on, so that no one address meets its limit.
    int headerDrips = 16;    ///< Send a request line, then one byte of a header every `dripEvery`.
    int bodyDrips = 16;      ///< Send whole headers, then one byte of the body every `dripEvery`.
    int hugeBodies = 1;      ///< Declare a body of 10^12 bytes and stream it as fast as they can.
    int headerFloods = 8;    ///< Send a request with `headersEach` headers, over and over.
    int headersEach = 200'000;
    std::chrono::milliseconds dripEvery{3000};
    std::chrono::milliseconds saveEvery{100};
};

struct Outcome {
    int saves = 0;
    int failedSaves = 0;
    double slowestSaveMs = 0;
    std::vector<double> saveMs;
    int idleClosed = 0;             ///< Idle connections that the server closed.
    int dripsCut = 0;               ///< Dripping connections that the server closed.
    int hugeRefused = 0;            ///< 413s to the body of 10^12 bytes.
    double slowestRefusalMs = 0;    ///< From the end of its headers to its 413.
    std::vector<int> floodAnswers;  ///< The status of each flood of headers; 0 when the connection was just closed.
};

inline int Connect(const std::string& from, int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return -1;
    const timeval patience{.tv_sec = 0, .tv_usec = 200'000};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    sockaddr_in own{.sin_family = AF_INET};
    inet_pton(AF_INET, from.c_str(), &own.sin_addr);
    sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    if (bind(socket, reinterpret_cast<sockaddr*>(&own), sizeof own) != 0 ||
        connect(socket, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
        close(socket);
        return -1;
    }
    return socket;
}

inline bool SendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
}

/// False once the server has closed the connection.
inline bool IsOpen(int socket) {
    char byte = 0;
    const ssize_t read = recv(socket, &byte, 1, MSG_DONTWAIT | MSG_PEEK);
    return read > 0 || (read < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
}

/// The status of the answer, once one comes before `until`; 0 when the connection closes first.
inline int StatusOf(int socket, Clock::time_point until) {
    std::string head;
    char bytes[512];
    while (Clock::now() < until && head.find("\r\n") == std::string::npos) {
        const ssize_t read = recv(socket, bytes, sizeof bytes, 0);
        if (read == 0 || (read < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) break;
        if (read > 0) head.append(bytes, static_cast<size_t>(read));
    }
    return head.starts_with("HTTP/1.") && head.size() >= 12 ? std::atoi(head.c_str() + 9) : 0;
}

inline std::string RequestHead(const std::string& extra) {
    return std::string("POST ") + kSavePath + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" +
           extra;
}

class Attack {
public:
    Attack(int port, Crowd crowd, Clock::duration length) : port(port), crowd(crowd), until(Clock::now() + length) {}

    Outcome Run() {
        // Each connection takes a file at both ends when the server runs in this process.
        rlimit files{};
        getrlimit(RLIMIT_NOFILE, &files);
        files.rlim_cur = std::max(files.rlim_cur, std::min<rlim_t>(files.rlim_max, 4096));
        setrlimit(RLIMIT_NOFILE, &files);
        {
            std::vector<std::jthread> strangers;
            strangers.emplace_back([this] { HoldIdle(); });
            strangers.emplace_back([this] { Drip(crowd.headerDrips, "127.0.2.1", RequestHead("X-Slow: "), dripsCut); });
            strangers.emplace_back(
                [this] { Drip(crowd.bodyDrips, "127.0.3.1", RequestHead("Content-Length: 1000\r\n\r\n"), dripsCut); });
            for (int client = 0; client < crowd.hugeBodies; ++client) strangers.emplace_back([this] { StreamHuge(); });
            for (int client = 0; client < crowd.headerFloods; ++client) strangers.emplace_back([this] { Flood(); });
            // The strangers settle in first.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            Play();
        }
        outcome.idleClosed = idleClosed;
        outcome.dripsCut = dripsCut;
        return outcome;
    }

private:
    bool IsOver() const { return Clock::now() >= until; }

    void Play() {
        httplib::Client player("127.0.0.1", port);
        player.set_connection_timeout(5);
        player.set_read_timeout(5);
        for (int serial = 0; !IsOver(); ++serial) {
            const Clock::time_point start = Clock::now();
            const std::string body = R"({"phone_number":"0771234567","coins":)" + std::to_string(serial) + "}";
            const httplib::Result result = player.Post(kSavePath, body, "application/json");
            const double ms = Milliseconds(Clock::now() - start).count();
            ++outcome.saves;
            if (!result || result->status != 200) ++outcome.failedSaves;
            outcome.saveMs.push_back(ms);
            outcome.slowestSaveMs = std::max(outcome.slowestSaveMs, ms);
            std::this_thread::sleep_until(start + crowd.saveEvery);
        }
    }

    void HoldIdle() {
        std::vector<int> sockets;
        std::vector<std::string> from;
        for (int client = 0; client < crowd.idle; ++client) {
            from.push_back("127.0.1." + std::to_string(1 + client % crowd.idleAddresses));
            sockets.push_back(Connect(from.back(), port));
        }
        while (!IsOver()) {
            std::vector<pollfd> watched;
            for (const int socket : sockets) watched.push_back({.fd = socket, .events = POLLIN});
            poll(watched.data(), watched.size(), 100);
            for (size_t client = 0; client < sockets.size(); ++client) {
                if (sockets[client] >= 0 && IsOpen(sockets[client])) continue;
                if (sockets[client] >= 0) {
                    close(sockets[client]);
                    ++idleClosed;
                }
                sockets[client] = Connect(from[client], port);
            }
        }
        for (const int socket : sockets) close(socket);
    }

    void Drip(int count, const std::string& from, const std::string& head, std::atomic<int>& cut) {
        std::vector<int> sockets(static_cast<size_t>(count), -1);
        while (!IsOver()) {
            for (int& socket : sockets) {
                if (socket >= 0 && IsOpen(socket) && SendAll(socket, "x")) continue;
                if (socket >= 0) {
                    close(socket);
                    ++cut;
                }
                socket = Connect(from, port);
                if (socket >= 0) SendAll(socket, head);
            }
            std::this_thread::sleep_until(std::min(until, Clock::now() + crowd.dripEvery));
        }
        for (const int socket : sockets) close(socket);
    }

    void StreamHuge() {
        const std::string chunk(64 << 10, 'x');
        while (!IsOver()) {
            const int socket = Connect("127.0.4.1", port);
            if (socket < 0) continue;
            const Clock::time_point start = Clock::now();
            if (SendAll(socket, RequestHead("Content-Length: 1000000000000\r\n\r\n"))) {
                pollfd answer{.fd = socket, .events = POLLIN};
                while (!IsOver() && poll(&answer, 1, 0) == 0 && SendAll(socket, chunk)) continue;
                if (StatusOf(socket, until) == 413) {
                    const std::scoped_lock lock(outcomeMutex);
                    ++outcome.hugeRefused;
                    outcome.slowestRefusalMs =
                        std::max(outcome.slowestRefusalMs, Milliseconds(Clock::now() - start).count());
                }
            }
            close(socket);
        }
    }

    void Flood() {
        std::string headers;
        for (int header = 0; header < crowd.headersEach; ++header) headers += "X-" + std::to_string(header) + ": 1\r\n";
        headers += "Content-Length: 2\r\n\r\n{}";
        while (!IsOver()) {
            const int socket = Connect("127.0.5.1", port);
            if (socket < 0) continue;
            SendAll(socket, RequestHead(headers));
            const int status = StatusOf(socket, until);
            close(socket);
            if (status == 0 && IsOver()) break;  // Cut off by the end of the run, not by the server.
            const std::scoped_lock lock(outcomeMutex);
            outcome.floodAnswers.push_back(status);
        }
    }

    const int port;
    const Crowd crowd;
    const Clock::time_point until;
    Outcome outcome;
    std::atomic<int> idleClosed = 0;
    std::atomic<int> dripsCut = 0;
    std::mutex outcomeMutex;  ///< Over what the strangers add to the outcome.
};

}  // namespace busline::strangers
