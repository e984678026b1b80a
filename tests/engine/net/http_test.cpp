/*
 * Runs the HTTP client against a scripted local server and checks what a caller gets from whole,
 * failed, abandoned and undecodable replies. The fixture holds the server and a test engine. A
 * test scripts a path first and starts a request, then Finish steps the engine until the operation
 * is done. Tests about a silent server hold the path instead and release it later.
 */
#include "engine/net/http.h"

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/core/scenes.h"
#include "support/scripted_server.h"
#include "support/test_engine.h"

namespace busline {
namespace {

class HttpClient : public testing::Test {
protected:
    // Expects the operation to be pending on entry, so these tests also show that a request does
    // not finish inside the call that starts it.
    template <class T>
    T Finish(const Operation<T>& operation) {
        EXPECT_FALSE(operation.IsDone());
        EXPECT_TRUE(engine.RunUntil([&] { return operation.IsDone(); }));
        return operation.Result();
    }

    ScriptedServer server;
    TestEngine engine;
};

TEST_F(HttpClient, GivesTheCodeAndTextOfWholeRepliesOnly) {
    server.Once("/", {.body = "saved"});
    EXPECT_EQ(Finish(Http::PostJson(server.Url("/"), "{}")).text, "saved");
    EXPECT_THAT(server.Requests("/"), testing::ElementsAre("{}"));

    server.Once("/", {.body = "nobody", .code = 404});
    const HttpReply missing = Finish(Http::Get(server.Url("/")));
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.code, 404);
    EXPECT_EQ(missing.text, "nobody");

    // Unlike the 404 above, which keeps its code and text, a reply that breaks off gives code 0
    // and no text, so half a body cannot pass for a whole one.
    server.Once("/", {.body = "{}  ", .isCutOff = true});
    const HttpReply cut = Finish(Http::Get(server.Url("/")));
    EXPECT_FALSE(cut.ok);
    EXPECT_EQ(cut.code, 0);
    EXPECT_EQ(cut.text, "");

    // Eleven bytes against a limit of ten: one byte too many fails the request.
    server.Once("/", {.body = "eleven byte"});
    EXPECT_FALSE(Finish(Http::Get(server.Url("/"), {.maxBytes = 10})).ok);
}

TEST_F(HttpClient, SpeaksOnlyHttpEvenWhenRedirected) {
    const std::filesystem::path secret = engine.folder.Path() / "secret";
    // The write gives false on success. The file has to exist, or the failures below would prove
    // nothing about the scheme.
    ASSERT_FALSE(WriteFileAtomically(secret, "secret"));
    server.Always("/away", {.location = "file://" + secret.string(), .code = 302});
    for (const std::string& url : {"file://" + secret.string(), server.Url("/away"), std::string()}) {
        EXPECT_FALSE(Finish(Http::Get(url)).ok) << url;
    }
    // Head hands back the redirect itself and does not follow it.
    EXPECT_EQ(Finish(Http::Head(server.Url("/away"))).code, 302);
}

TEST_F(HttpClient, ReachesLoopbackPastAProxy) {
    const char* before = std::getenv("http_proxy");
    const std::string restored = before ? before : "";
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    server.Always("/", {});
    EXPECT_TRUE(Finish(Http::Get(server.Url("/"))).ok);
    engine.Quit();
    setenv("http_proxy", restored.c_str(), 1);
}

TEST_F(HttpClient, NeitherATimeOutNorQuittingWaitsForASilentServer) {
    server.Hold("/");
    EXPECT_FALSE(Finish(Http::Get(server.Url("/"), {.timeout = 0.05f})).ok);
    // This handle outlives the engine that started it, and the late answer must not complete it in
    // the restarted one.
    const HttpRequest abandoned = Http::Get(server.Url("/"));
    engine.Restart();
    server.Release();
    engine.Step(2);
    EXPECT_FALSE(abandoned.IsDone());
}

Routine NoteReply(HttpRequest request, bool* wasHeard) {
    co_await request;
    *wasHeard = true;
}

TEST_F(HttpClient, AReplyReachesNobodyInASceneThatWasLeftMeanwhile) {
    server.Always("/", {.body = "late"});
    server.Hold("/");
    // Lets the engine step on while the reply is held; it is switched back before Finish waits for
    // the reply.
    engine.waitsForBackground = false;
    bool wasHeard = false;
    const HttpRequest request = Http::Get(server.Url("/"));
    Component& asker = engine.Spawn<Component>();
    asker.Start(NoteReply(request, &wasHeard));
    // The routine and this callback both belong to asker, which goes with its scene, so neither
    // may set the flag even though the request itself still completes.
    request.WhenDone(&asker, [&](const auto&) { wasHeard = true; });
    Scenes::SetBuildList({{"Menu", [](Scene&) {}}});
    Scenes::Load("Menu");
    engine.Step();

    server.Release();
    engine.waitsForBackground = true;
    EXPECT_EQ(Finish(request).text, "late");
    EXPECT_FALSE(wasHeard);
}

TEST_F(HttpClient, DecodesPicturesAndNothingElse) {
    server.Once("/", {.body = Bitmap(3, 2, kWhite).EncodePng()});
    server.Once("/", {.body = "<html>"});
    const TexturePtr picture = Finish(Http::GetImage(server.Url("/")));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Size(), IVec2(3, 2));
    EXPECT_FALSE(Finish(Http::GetImage(server.Url("/"))));
}

}  // namespace
}  // namespace busline
