#include "server/listener.h"

#include <fmt/format.h>

namespace busline::server {
namespace {

constexpr size_t kWorkers = 16;
constexpr time_t kSecondsToFirstByte = 2;

std::string UrlOf(const std::string& address, int port) {
    if (address == "0.0.0.0") return fmt::format("http://127.0.0.1:{}", port);
    const bool isIpV6 = address.find(':') != std::string::npos;
    return isIpV6 ? fmt::format("http://[{}]:{}", address, port) : fmt::format("http://{}:{}", address, port);
}

}  // namespace

Listener::Listener() {
    new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kWorkers).release(); };
    // An idle connection would hold a worker, and hold up the stop, until it timed out.
    set_keep_alive_max_count(1);
    set_keep_alive_timeout(kSecondsToFirstByte);
    set_tcp_nodelay(true);
    // The library's default would let a second server share the port unnoticed.
    set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
}

Listener::~Listener() {
    stop();
    if (thread.joinable()) thread.join();
}

void Listener::Start(const std::string& address, int wantedPort) {
    port = wantedPort == 0 ? bind_to_any_port(address) : wantedPort;
    if (port < 0 || (wantedPort != 0 && !bind_to_port(address, port))) {
        throw std::runtime_error(fmt::format("Cannot listen on {} port {}", address, wantedPort));
    }
    url = UrlOf(address, port);
    // The library queues five connections; the sixth would wait a second for its retry.
    ::listen(svr_sock_, SOMAXCONN);

    thread = std::thread([this] {
        listen_after_bind();
        hasEnded = true;
    });
    // A stop that came before this would be lost.
    while (!is_running() && !hasEnded) std::this_thread::yield();
}

}  // namespace busline::server
