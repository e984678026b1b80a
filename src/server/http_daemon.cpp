#include "server/http_daemon.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <microhttpd.h>
#include <netdb.h>
#include <strings.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace busline::server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kDeadlineCheck = std::chrono::milliseconds(100);
constexpr auto kTimeToSendLastAnswers = std::chrono::seconds(2);
/// Files that the process keeps for itself beside its connections: the database, content being sent, the logs.
constexpr rlim_t kOwnFiles = 64;

std::string UrlOf(const std::string& address, int port) {
    if (address == "0.0.0.0") return fmt::format("http://127.0.0.1:{}", port);
    if (address == "::") return fmt::format("http://[::1]:{}", port);
    const bool isIpV6 = address.find(':') != std::string::npos;
    return isIpV6 ? fmt::format("http://[{}]:{}", address, port) : fmt::format("http://{}:{}", address, port);
}

struct AddressInfoFree {
    void operator()(addrinfo* info) const { freeaddrinfo(info); }
};

std::unique_ptr<addrinfo, AddressInfoFree> Resolve(const std::string& address) {
    addrinfo hints{};
    hints.ai_flags = AI_PASSIVE;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(address.c_str(), nullptr, &hints, &found) != 0 || !found) {
        throw std::runtime_error(fmt::format("Cannot listen on {}: no such address", address));
    }
    return std::unique_ptr<addrinfo, AddressInfoFree>(found);
}

std::string AddressOf(const sockaddr* address) {
    char text[INET6_ADDRSTRLEN] = "";
    if (address && address->sa_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
    } else if (address && address->sa_family == AF_INET6) {
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text, sizeof text);
    }
    return text;
}

/// As many as the process may open, less its own files, and never less than one.
unsigned ConnectionsAllowed(unsigned wanted) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return wanted;
    return static_cast<unsigned>(std::clamp<rlim_t>(files.rlim_cur - std::min(files.rlim_cur, kOwnFiles), 1, wanted));
}

int HexDigit(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

/// Decodes "%HH" in place, but leaves "%00" as it stands: past a zero byte, the rest of a path would be lost, and
/// "hills.bundle%00.png" would name "hills.bundle".
size_t Unescape(void*, MHD_Connection*, char* text) {
    char* out = text;
    for (const char* in = text; *in; ++in) {
        const int high = *in == '%' ? HexDigit(in[1]) : -1;
        const int low = high >= 0 ? HexDigit(in[2]) : -1;
        if (low >= 0 && (high | low) != 0) {
            *out++ = static_cast<char>(high * 16 + low);
            in += 2;
        } else {
            *out++ = *in;
        }
    }
    *out = '\0';
    return static_cast<size_t>(out - text);
}

/// Nothing when it would pass `limit`, or is not what it says it is.
struct Unpacked {
    std::optional<std::string> text;
    bool isTooLong = false;
};

Unpacked Inflate(const std::string& packed, size_t limit) {
    z_stream stream{};
    // 15 window bits, and 32 more to take both a gzip and a zlib header.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) return {};
    std::string text(limit + 1, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(text.data());
    stream.avail_out = static_cast<uInt>(text.size());
    const int result = inflate(&stream, Z_FINISH);
    const size_t length = stream.total_out;
    inflateEnd(&stream);
    if (length > limit) return {.isTooLong = true};
    if (result != Z_STREAM_END) return {};
    text.resize(length);
    return {.text = std::move(text)};
}

struct HeaderCount {
    size_t count = 0;
    std::set<uint64_t> lengths;  ///< What each Content-Length says. Those that are not numbers are the library's.
};

MHD_Result CountHeader(void* seen, MHD_ValueKind, const char* key, const char* value) {
    auto& headers = *static_cast<HeaderCount*>(seen);
    ++headers.count;
    const std::string_view text = value ? value : "";
    uint64_t length = 0;
    if (strcasecmp(key, MHD_HTTP_HEADER_CONTENT_LENGTH) == 0 &&
        std::from_chars(text.data(), text.data() + text.size(), length).ec == std::errc{}) {
        headers.lengths.insert(length);
    }
    return MHD_YES;
}

std::string Header(MHD_Connection* connection, const char* name) {
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value ? value : "";
}

}  // namespace

struct HttpDaemon::Parts {
    enum class Phase { Waiting, Body, Answering };

    /// A connection, from its accept to its close.
    struct Watch {
        int socket = -1;
        std::string address;
        Phase phase = Phase::Waiting;
        Clock::time_point since = Clock::now();
        bool isCut = false;
    };

    /// A request, from its headers to its answer.
    struct Exchange {
        HttpRequest request;
        std::string encoding;
        bool isTooLong = false;
        std::optional<HttpResponse> answer;  ///< Set by a worker before it resumes the connection.
        bool isDispatched = false;
    };

    Parts(Handlers handlers, const Limits& limits) : handlers(std::move(handlers)), limits(limits) {}

    void Start(const std::string& address, int wantedPort) {
        const auto resolved = Resolve(address);
        const bool isIpV6 = resolved->ai_family == AF_INET6;
        sockaddr_storage bound{};
        std::memcpy(&bound, resolved->ai_addr, resolved->ai_addrlen);
        (isIpV6 ? reinterpret_cast<sockaddr_in6&>(bound).sin6_port : reinterpret_cast<sockaddr_in&>(bound).sin_port) =
            htons(static_cast<uint16_t>(wantedPort));

        hardConnections = ConnectionsAllowed(2 * limits.connections);
        for (int worker = 0; worker < limits.workers; ++worker) workers.emplace_back([this] { Work(); });
        const unsigned flags =
            MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME | (isIpV6 ? MHD_USE_IPv6 : 0);
        daemon = MHD_start_daemon(flags, 0, nullptr, nullptr, &Parts::OnRequest, this,  //
                                  MHD_OPTION_SOCK_ADDR, &bound,                         //
                                  MHD_OPTION_THREAD_POOL_SIZE, static_cast<unsigned>(limits.networkThreads),
                                  MHD_OPTION_CONNECTION_LIMIT, hardConnections,  //
                                  MHD_OPTION_PER_IP_CONNECTION_LIMIT, 2 * limits.connectionsPerAddress,
                                  MHD_OPTION_CONNECTION_TIMEOUT, limits.secondsIdle,                 //
                                  MHD_OPTION_CONNECTION_MEMORY_LIMIT, limits.memoryPerConnection,    //
                                  MHD_OPTION_LISTEN_BACKLOG_SIZE, static_cast<unsigned>(SOMAXCONN),  //
                                  MHD_OPTION_UNESCAPE_CALLBACK, &Unescape, nullptr,                  //
                                  MHD_OPTION_NOTIFY_CONNECTION, &Parts::OnConnection, this,          //
                                  MHD_OPTION_NOTIFY_COMPLETED, &Parts::OnCompleted, this,            //
                                  MHD_OPTION_END);
        if (!daemon) {
            throw std::runtime_error(fmt::format("Cannot listen on {} port {}", address, wantedPort));
        }
        port = MHD_get_daemon_info(daemon, MHD_DAEMON_INFO_BIND_PORT)->port;
        url = UrlOf(address, port);
        deadlines = std::jthread([this](const std::stop_token& stop) { EnforceDeadlines(stop); });
    }

    ~Parts() {
        deadlines = {};
        // Also when the daemon could not start, or a worker could not be made: the workers wait for this.
        if (!daemon) {
            StopWorkers();
            return;
        }
        // Every request that reached a worker is answered and its connection resumed: the daemon may not stop
        // with one suspended. Their answers are then given a moment to leave, and a request that comes meanwhile is
        // answered 503. The daemon keeps taking connections until it stops: its way of ceasing to take them can race
        // a network thread that is doing the same on its own, and end the process.
        StopWorkers();
        std::unique_lock lock(jobMutex);
        answered.wait_for(lock, kTimeToSendLastAnswers, [&] { return answering == 0; });
        lock.unlock();
        MHD_stop_daemon(daemon);
    }

    // The network threads.

    static MHD_Result OnRequest(void* self, MHD_Connection* connection, const char* path, const char* method,
                                const char*, const char* data, size_t* size, void** context) {
        auto& parts = *static_cast<Parts*>(self);
        auto* exchange = static_cast<Exchange*>(*context);
        if (!exchange) {
            auto begun = std::make_unique<Exchange>();
            begun->request = {.method = method, .path = path, .host = Header(connection, MHD_HTTP_HEADER_HOST)};
            begun->encoding = Header(connection, MHD_HTTP_HEADER_CONTENT_ENCODING);
            exchange = begun.release();
            *context = exchange;
            return parts.Begin(connection, *exchange);
        }
        if (exchange->answer) return Send(connection, *exchange->answer);
        if (*size > 0) {
            parts.Take(*exchange, {data, *size});
            *size = 0;
            return MHD_YES;
        }
        return parts.Finish(connection, *exchange);
    }

    MHD_Result Begin(MHD_Connection* connection, Exchange& exchange) {
        Watch& watch = WatchOf(connection);
        HeaderCount headers;
        MHD_get_connection_values(connection, MHD_HEADER_KIND, &CountHeader, &headers);
        if (headers.count > limits.headerCount) return Refuse(connection, 431, "Too many headers");
        if (headers.lengths.size() > 1) return Refuse(connection, 400, "Conflicting Content-Length headers");
        if (IsCrowded(watch)) return Refuse(connection, 503, "Too many connections");
        if (!handlers.takesBody(exchange.request)) return Dispatch(connection, exchange, watch);

        // What the client declares is enough to refuse it: it need not be sent first.
        if (!headers.lengths.empty() && *headers.lengths.begin() > limits.bodyBytes) {
            return Refuse(connection, 413, "The body is too long");
        }
        if (!exchange.encoding.empty() && exchange.encoding != "identity" && exchange.encoding != "gzip" &&
            exchange.encoding != "deflate") {
            return Refuse(connection, 415, "Unknown Content-Encoding");
        }
        SetPhase(watch, Phase::Body);
        return MHD_YES;
    }

    void Take(Exchange& exchange, std::string_view piece) const {
        if (exchange.isTooLong) return;
        std::string& body = exchange.request.body;
        if (body.size() + piece.size() > limits.bodyBytes) {
            // The rest is read and dropped, until the body deadline, so that the client hears the 413.
            exchange.isTooLong = true;
            std::string().swap(body);
            return;
        }
        body.append(piece);
    }

    MHD_Result Finish(MHD_Connection* connection, Exchange& exchange) {
        Watch& watch = WatchOf(connection);
        SetPhase(watch, Phase::Answering);
        if (exchange.isTooLong) return Refuse(connection, 413, "The body is too long");
        if (exchange.encoding == "gzip" || exchange.encoding == "deflate") {
            Unpacked unpacked = Inflate(exchange.request.body, limits.bodyBytes);
            if (unpacked.isTooLong) return Refuse(connection, 413, "The body is too long");
            if (!unpacked.text) return Refuse(connection, 400, "The body is not what its Content-Encoding says");
            exchange.request.body = std::move(*unpacked.text);
        }
        return Dispatch(connection, exchange, watch);
    }

    /// Hands the request to a worker, which resumes the connection once the answer is there. A connection stays on
    /// the network thread that took it in, so an answer given here would hold up every other connection of this
    /// thread, and a save holds its thread until its commit is on disk.
    MHD_Result Dispatch(MHD_Connection* connection, Exchange& exchange, Watch& watch) {
        SetPhase(watch, Phase::Answering);
        {
            const std::scoped_lock lock(jobMutex);
            if (!isStopping) {
                MHD_suspend_connection(connection);
                exchange.isDispatched = true;
                ++answering;
                jobs.push_back({connection, &exchange});
                jobAdded.notify_one();
                return MHD_YES;
            }
        }
        return Refuse(connection, 503, "The server is stopping");
    }

    MHD_Result Refuse(MHD_Connection* connection, int status, const std::string& reason) const {
        return Send(connection, handlers.refuse(status, reason));
    }

    static MHD_Result Send(MHD_Connection* connection, const HttpResponse& answer) {
        MHD_Response* response = nullptr;
        if (answer.file.empty()) {
            response = MHD_create_response_from_buffer(answer.body.size(), const_cast<char*>(answer.body.data()),
                                                       MHD_RESPMEM_MUST_COPY);
        } else {
            const int file = open(answer.file.c_str(), O_RDONLY | O_CLOEXEC);
            struct stat status{};
            if (file >= 0 && fstat(file, &status) == 0) {
                // The response owns the file from here.
                response = MHD_create_response_from_fd64(static_cast<uint64_t>(status.st_size), file);
            } else if (file >= 0) {
                close(file);
            }
        }
        if (!response) return MHD_NO;
        if (!answer.contentType.empty()) {
            MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, answer.contentType.c_str());
        }
        const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(answer.status), response);
        MHD_destroy_response(response);
        return queued;
    }

    static void OnCompleted(void* self, MHD_Connection* connection, void** context, MHD_RequestTerminationCode) {
        const std::unique_ptr<Exchange> ended(static_cast<Exchange*>(*context));
        *context = nullptr;
        auto& parts = *static_cast<Parts*>(self);
        if (ended && ended->isDispatched) {
            const std::scoped_lock lock(parts.jobMutex);
            if (--parts.answering == 0) parts.answered.notify_all();
        }
        // The next request on a connection that is kept alive has its own time for its headers.
        const auto* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
        if (info && info->socket_context) parts.SetPhase(*static_cast<Watch*>(info->socket_context), Phase::Waiting);
    }

    static void OnConnection(void* self, MHD_Connection* connection, void** context,
                             MHD_ConnectionNotificationCode event) {
        auto& parts = *static_cast<Parts*>(self);
        const std::scoped_lock lock(parts.watchMutex);
        if (event == MHD_CONNECTION_NOTIFY_STARTED) {
            auto watch = std::make_unique<Watch>();
            watch->socket = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
            watch->address =
                AddressOf(MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr);
            ++parts.fromAddress[watch->address];
            *context = watch.get();
            parts.watches.emplace(watch.get(), std::move(watch));
            return;
        }
        // Called before the socket is closed, and under the same lock as a cut, so no cut can reach a socket that
        // has been closed and handed to another connection.
        auto* watch = static_cast<Watch*>(*context);
        if (!watch) return;
        if (--parts.fromAddress[watch->address] == 0) parts.fromAddress.erase(watch->address);
        parts.watches.erase(watch);
        *context = nullptr;
    }

    static Watch& WatchOf(MHD_Connection* connection) {
        return *static_cast<Watch*>(
            MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT)->socket_context);
    }

    void SetPhase(Watch& watch, Phase phase) {
        const std::scoped_lock lock(watchMutex);
        if (watch.phase == phase) return;
        watch.phase = phase;
        watch.since = Clock::now();
    }

    bool IsCrowded(const Watch& watch) {
        const std::scoped_lock lock(watchMutex);
        return watches.size() > limits.connections || fromAddress[watch.address] > limits.connectionsPerAddress;
    }

    // The deadlines.

    void EnforceDeadlines(const std::stop_token& stop) {
        std::mutex sleeping;
        std::condition_variable_any woken;
        std::unique_lock lock(sleeping);
        while (!woken.wait_for(lock, stop, kDeadlineCheck, [&] { return stop.stop_requested(); })) {
            const Clock::time_point now = Clock::now();
            const std::scoped_lock watching(watchMutex);
            for (const auto& [_, watch] : watches) {
                if (watch->isCut || !IsLate(*watch, now)) continue;
                // The network thread sees the end of the stream and closes the connection. There is no status to
                // send: the client may not have sent a byte, or may be sending its body still.
                shutdown(watch->socket, SHUT_RDWR);
                watch->isCut = true;
            }
        }
    }

    bool IsLate(const Watch& watch, Clock::time_point now) const {
        if (watch.phase == Phase::Waiting) return now - watch.since > limits.headersTime;
        if (watch.phase == Phase::Body) return now - watch.since > limits.bodyTime;
        return false;
    }

    // The workers.

    struct Job {
        MHD_Connection* connection;
        Exchange* exchange;
    };

    void Work() {
        for (;;) {
            Job job{};
            {
                std::unique_lock lock(jobMutex);
                jobAdded.wait(lock, [&] { return isStopping || !jobs.empty(); });
                if (jobs.empty()) return;
                job = jobs.front();
                jobs.pop_front();
            }
            job.exchange->answer = Answer(job.exchange->request);
            MHD_resume_connection(job.connection);
        }
    }

    HttpResponse Answer(const HttpRequest& request) const {
        try {
            return handlers.answer(request);
        } catch (const std::exception& failure) {
            fmt::print(stderr, "[Server] {}\n", failure.what());
            return handlers.refuse(500, "Internal error");
        }
    }

    void StopWorkers() {
        {
            const std::scoped_lock lock(jobMutex);
            isStopping = true;
        }
        jobAdded.notify_all();
        workers.clear();
    }

    const Handlers handlers;
    const Limits limits;
    unsigned hardConnections = 0;
    MHD_Daemon* daemon = nullptr;
    int port = 0;
    std::string url;

    std::mutex watchMutex;  ///< Over the watches and the counts.
    std::unordered_map<Watch*, std::unique_ptr<Watch>> watches;
    std::map<std::string, unsigned> fromAddress;

    std::mutex jobMutex;
    std::condition_variable jobAdded;
    std::deque<Job> jobs;
    bool isStopping = false;
    int answering = 0;  ///< Requests given to a worker whose answers have not yet been sent.
    std::condition_variable answered;
    std::vector<std::jthread> workers;

    std::jthread deadlines;  ///< Last, so that it stops first.
};

HttpDaemon::HttpDaemon(const std::string& address, int port, Handlers handlers, const Limits& limits)
    : parts(std::make_unique<Parts>(std::move(handlers), limits)) {
    parts->Start(address, port);
}

HttpDaemon::~HttpDaemon() = default;

int HttpDaemon::Port() const { return parts->port; }
const std::string& HttpDaemon::Url() const { return parts->url; }

}  // namespace busline::server
