/*
 * Serves HTTP on loopback with replies chosen by path: queued ones first, then the standing one,
 * then whatever the upstream gives. A request runs through Answer, which settles the reply,
 * records the body, waits while the path is held and only then fills in the response. Test calls
 * and request handlers share `scripts` under one mutex, and Release wakes the handlers that wait
 * on `released`.
 */
#include "support/scripted_server.h"

#include "server/listener.h"

namespace busline {

ScriptedServer::ScriptedServer(std::string upstream)
    : upstream(std::move(upstream)), listener(std::make_unique<server::Listener>()) {
    const httplib::Server::Handler answer = std::bind_front(&ScriptedServer::Answer, this);
    listener->Get(".*", answer).Post(".*", answer);
    // Port 0 lets the system pick a free port, so tests must ask Url for the address.
    listener->Start("127.0.0.1", 0);
}

// Wakes handlers still waiting in Answer. The listener is the last member and so is destroyed
// first, while the mutex, the condition and the scripts that its handlers use still exist.
ScriptedServer::~ScriptedServer() { Release(); }

std::string ScriptedServer::Url(std::string_view path) const { return listener->Url() + std::string(path); }

void ScriptedServer::Always(std::string_view path, ScriptedReply reply) {
    const std::scoped_lock lock(mutex);
    scripts[std::string(path)].always = std::move(reply);
}

void ScriptedServer::Once(std::string_view path, ScriptedReply reply) {
    const std::scoped_lock lock(mutex);
    scripts[std::string(path)].once.push_back(std::move(reply));
}

// Drops the replies only: a hold on the path and its recorded requests stay.
void ScriptedServer::Forget(std::string_view path) {
    const std::scoped_lock lock(mutex);
    Script& script = scripts[std::string(path)];
    script.once.clear();
    script.always.reset();
}

void ScriptedServer::Hold(std::string_view path) {
    const std::scoped_lock lock(mutex);
    scripts[std::string(path)].isHeld = true;
}

void ScriptedServer::Release() {
    const std::scoped_lock lock(mutex);
    for (auto& [path, script] : scripts) script.isHeld = false;
    released.notify_all();
}

std::vector<std::string> ScriptedServer::Requests(std::string_view path) {
    const std::scoped_lock lock(mutex);
    return scripts[std::string(path)].requests;
}

void ScriptedServer::Answer(const httplib::Request& request, httplib::Response& response) {
    const std::optional<ScriptedReply> scripted = TakeScripted(request.path);
    // The reply is settled before the wait, so scripts changed during a hold do not alter it.
    // Forwarding runs without the lock, so a slow upstream does not block the test's calls.
    const ScriptedReply reply = scripted ? *scripted : Forward(request);
    {
        std::unique_lock lock(mutex);
        // Map references survive the insertion of other paths, so `script` stays valid while the
        // wait gives up the lock.
        Script& script = scripts[request.path];
        // Recorded ahead of the wait, so a test can see that a request has arrived while its
        // answer is still held.
        script.requests.push_back(request.body);
        released.wait(lock, [&] { return !script.isHeld; });
    }

    response.status = reply.code;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
    if (!reply.isCutOff) return response.set_content(reply.body, "application/json");
    // The full length is announced but half is written before the provider gives up, so a body of
    // 10 bytes delivers 5 and then breaks off. The reply is captured by copy because the provider
    // runs after Answer has returned.
    response.set_content_provider(reply.body.size(), "application/json",
                                  [reply](size_t, size_t, httplib::DataSink& sink) {
                                      sink.write(reply.body.data(), reply.body.size() / 2);
                                      return false;
                                  });
}

std::optional<ScriptedReply> ScriptedServer::TakeScripted(const std::string& path) {
    const std::scoped_lock lock(mutex);
    Script& script = scripts[path];
    // Empty when the path has no standing reply either, which sends the request on to Forward.
    if (script.once.empty()) return script.always;
    ScriptedReply next = std::move(script.once.front());
    script.once.pop_front();
    return next;
}

ScriptedReply ScriptedServer::Forward(const httplib::Request& request) const {
    if (upstream.empty()) return {.code = 404};
    httplib::Client client(upstream);
    // Passes on the host the caller asked for, so an upstream that builds addresses from it names
    // this server.
    const httplib::Headers headers{{"Host", request.get_header_value("Host")}};
    const httplib::Result result = request.method == "POST"
                                       ? client.Post(request.path, headers, request.body, "application/json")
                                       : client.Get(request.path, headers);
    // No response from the upstream at all becomes a 502.
    return result ? ScriptedReply{.body = result->body, .code = result->status} : ScriptedReply{.code = 502};
}

}  // namespace busline
