#pragma once

#include <httplib.h>

#include <atomic>
#include <thread>

namespace busline::server {

/// A blocking HTTP server that listens on a thread of its own and stops promptly, for tools that script a server
/// of their own. It holds a worker for as long as a client keeps a connection busy: the game server is `HttpDaemon`.
/// Give it its handlers, then `Start` it.
class Listener : public httplib::Server {
public:
    Listener();
    ~Listener() override;

    /// Port 0 takes a free one. Throws `std::runtime_error` when the address cannot be had.
    void Start(const std::string& address, int wantedPort);
    int Port() const { return port; }
    const std::string& Url() const { return url; }

private:
    int port = 0;
    std::string url;
    std::atomic<bool> hasEnded = false;
    std::thread thread;
};

}  // namespace busline::server
