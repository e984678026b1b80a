#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace busline::server {

/// A request that has arrived whole and within the limits.
struct HttpRequest {
    std::string method;
    std::string path;  ///< Decoded, without the query.
    std::string host;  ///< The Host header; empty without one.
    std::string body;  ///< Unpacked when the client sent it with gzip or deflate.
};

struct HttpResponse {
    int status = 200;
    std::string contentType;
    std::string body;
    std::filesystem::path file;  ///< When set, the file is sent whole in place of the body.
};

/// An HTTP/1.1 server in which a connection holds a worker only while its request is being answered. Until a request
/// has arrived whole, its connection waits on one of a few network threads, so slow and idle clients cost a socket and
/// a little memory, and the limits below bound both.
class HttpDaemon {
public:
    struct Limits {
        int workers = 16;             ///< Threads that answer requests. Saves wait there for their commit.
        int networkThreads = 4;       ///< Threads that read and write every connection, and never wait on an answer.
        unsigned connections = 1000;  ///< In all. Fewer when the process may not open that many files.
        unsigned connectionsPerAddress = 64;
        /// Beyond the limits above, a connection that sends a request is answered 503; beyond twice them, it is
        /// closed as soon as it is accepted, since it has said nothing that could be answered.
        unsigned secondsIdle = 5;  ///< With no byte either way. Also the wait for the first byte of a request.
        std::chrono::milliseconds headersTime{10'000};  ///< From the connection or the previous answer.
        std::chrono::milliseconds bodyTime{20'000};     ///< From the end of the headers.
        size_t headerCount = 100;
        size_t memoryPerConnection = 32 << 10;  ///< Holds the request line and the headers, so it bounds their size.
        size_t bodyBytes = 64 << 10;            ///< Unpacked.
    };

    struct Handlers {
        /// Whether a request's body is read. Any other request is answered as soon as its headers are in.
        std::function<bool(const HttpRequest&)> takesBody;
        /// Runs on a worker. What it throws is answered 500.
        std::function<HttpResponse(const HttpRequest&)> answer;
        /// The answer to a request that the daemon turns away: 400, 413, 415, 431, 500 or 503.
        std::function<HttpResponse(int status, const std::string& reason)> refuse;
    };

    /// Port 0 takes a free one. Throws `std::runtime_error` when the address cannot be had.
    HttpDaemon(const std::string& address, int port, Handlers handlers, const Limits& limits);
    HttpDaemon(const HttpDaemon&) = delete;
    HttpDaemon& operator=(const HttpDaemon&) = delete;
    /// Answers the requests that have reached a worker, then closes every connection.
    ~HttpDaemon();

    int Port() const;
    /// "http://127.0.0.1:40123".
    const std::string& Url() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace busline::server
