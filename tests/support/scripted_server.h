#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace busline {

namespace server {
class Listener;
}

struct ScriptedReply {
    std::string body;
    std::string location;  ///< For a redirection.
    int code = 200;
    bool isCutOff = false;  ///< The line goes dead half-way through the body.
};

/// A server on loopback that misbehaves to order. What has no script goes on to `upstream`, whose endpoints document
/// then points back here, or else gets 404.
class ScriptedServer {
public:
    explicit ScriptedServer(std::string upstream = "");
    ~ScriptedServer();

    std::string Url(std::string_view path = "") const;

    void Always(std::string_view path, ScriptedReply reply);
    /// Ahead of `Always`, in the order given.
    void Once(std::string_view path, ScriptedReply reply);
    void Forget(std::string_view path);

    /// Answers for that path are made at once but sent only on `Release`. Clear the clock's `waitsForBackground`.
    void Hold(std::string_view path);
    void Release();

    /// The body of every request for that path so far.
    std::vector<std::string> Requests(std::string_view path);

private:
    struct Script {
        std::deque<ScriptedReply> once;
        std::optional<ScriptedReply> always;
        bool isHeld = false;
        std::vector<std::string> requests;
    };

    void Answer(const httplib::Request& request, httplib::Response& response);
    std::optional<ScriptedReply> TakeScripted(const std::string& path);
    ScriptedReply Forward(const httplib::Request& request) const;

    std::string upstream;
    std::mutex mutex;
    std::condition_variable released;
    std::map<std::string, Script> scripts;
    std::unique_ptr<server::Listener> listener;
};

}  // namespace busline
