/*
 * Tests what the game asks of the web: the document that allows it to start and supplies its
 * links, the switch for the disclaimer, and the probe that watches the connection; comparing
 * versions is checked on its own. A ScriptedServer gives the replies, and the Links fixture points
 * the settings at it. Tests script a reply before they spawn the component that asks for it, then
 * run the engine until the answer has arrived. Watchdog also counts how often the entry scene is
 * built, which exposes a reload.
 */
#include <gmock/gmock.h>

#include "engine/core/scenes.h"
#include "engine/device/device.h"
#include "game/playerdata/links/disclaimer_link_toggle.h"
#include "game/playerdata/links/link_manager.h"
#include "game/playerdata/links/network_checker.h"
#include "game/playerdata/links/online_settings.h"
#include "game/playerdata/links/open_button_links.h"
#include "game/playerdata/links/update_banner.h"
#include "game/shell/localization.h"
#include "game/shell/scene_names.h"
#include "support/scripted_server.h"
#include "support/test_engine.h"

namespace busline {
namespace {

class Links : public testing::Test {
protected:
    Links() { onlineSettings->serverUrl = server.Url("/"); }

    // Declared ahead of the engine, so it is still there while the engine shuts down.
    ScriptedServer server;
    TestEngine engine;
};

TEST_F(Links, TheGameMayStartOnlyOnAReadableDocumentWhichIsAskedForOnce) {
    // Three ways to be unusable: a good body with an error status, a body that is not JSON, and
    // JSON whose field holds a bare number.
    for (const ScriptedReply& reply :
         {ScriptedReply{.body = "{}", .code = 500}, {.body = "<html>"}, {.body = R"({"setProfile":7})"}}) {
        engine.Restart();
        onlineSettings->serverUrl = server.Url();
        server.Once(ServerPath::kEndpoints, reply);
        auto& links = engine.Spawn<LinkManager>();
        // A second manager must not ask again; the count of three requests at the end, one for
        // each reply, depends on it.
        engine.Spawn<LinkManager>();
        engine.Run(3);
        EXPECT_FALSE(links.CanStartGame());
        // The timeout comes about 13 seconds after the start: not yet at 12.9, but passed at 13.1.
        // It is only reported and does not let the game start.
        engine.Run(9.9f);
        EXPECT_FALSE(links.CanStartGame() || links.timeoutTriggered);
        engine.Run(0.2f);
        EXPECT_FALSE(links.CanStartGame());
        EXPECT_TRUE(links.timeoutTriggered);
    }
    EXPECT_EQ(server.Requests(ServerPath::kEndpoints).size(), 3);
}

TEST_F(Links, ALateDocumentStillCountsAndItsPagesOpen) {
    server.Always(ServerPath::kEndpoints,
                  {.body = R"({"servermaintenance":1,"faqlink":"http://a/faq","termsLink":"file:///etc/passwd"})"});
    server.Hold(ServerPath::kEndpoints);
    // The request is held at the server, so waiting for background work would block the engine
    // before the timeout could pass. The wait is switched on again once the reply is released.
    engine.waitsForBackground = false;
    auto& links = engine.Spawn<LinkManager>();
    ASSERT_TRUE(engine.RunUntil([&] { return !links.CanStartGame() && links.timeoutTriggered; }));

    server.Release();
    engine.waitsForBackground = true;
    ASSERT_TRUE(engine.RunUntil([&] { return links.CanStartGame(); }));
    // The flag stays set after the late success, so code that asks whether the game may start has
    // to use CanStartGame.
    EXPECT_TRUE(links.timeoutTriggered);
    EXPECT_EQ(links.SeverStatus, 1);

    auto& pages = engine.Spawn<OpenButtonLinks>();
    pages.failureText = CreateObject("Failure").Add<Label>();
    engine.Step();
    // The document named no privacy page. The message this brings up must disappear again when the
    // next page opens.
    pages.OpenPrivacyLink();
    EXPECT_EQ(pages.failureText->text, Localized("LINK_FAILED")) << "a page without an address says so";
    pages.OpenFaqLink();
    EXPECT_FALSE(pages.failureText->Owner().IsActive());
    EXPECT_THAT(Device::Get().OpenedUrls(), testing::ElementsAre("http://a/faq"));

    // The operation has already failed when it is returned, so the page must also notice a failure
    // that came before it began to listen.
    Device::Get().browser = [](const std::string&) {
        const Operation<> opened;
        opened.Fail("no browser");
        return opened;
    };
    pages.OpenFaqLink();
    EXPECT_TRUE(pages.failureText->Owner().IsActive());
}

TEST_F(Links, TheDisclaimerFollowsItsSwitchOrElseTheFallback) {
    // The case of the key and spaces around the value do not matter. A readable document without
    // the key means off; only an unreadable body or an error status leaves the decision to the
    // fallback, marked here by an empty answer.
    const std::vector<std::pair<ScriptedReply, std::optional<bool>>> cases = {
        {{.body = R"({"isEnabled":"Yes "})"}, true}, {{.body = R"({"ISENABLED": "1"})"}, true},
        {{.body = R"({"isEnabled":"no"})"}, false},  {{.body = "{}"}, false},
        {{.body = "enabled"}, std::nullopt},         {{.body = R"({"isEnabled":"no"})", .code = 500}, std::nullopt}};
    for (const auto& [reply, answer] : cases) {
        for (const bool fallback : {false, true}) {
            server.Once("/switch", reply);
            SceneObject& notice = CreateObject("Notice");
            engine.Spawn<DisclaimerLinkToggle>([&](DisclaimerLinkToggle& toggle) {
                toggle.targetObject = notice;
                toggle.manualJsonUrl = server.Url("/switch");
                toggle.fallbackEnabledOnError = fallback;
            });
            // The notice stays hidden until there is an answer, even where the fallback would show
            // it.
            EXPECT_FALSE(notice.IsActive());
            engine.Step(3);
            EXPECT_EQ(notice.IsActive(), answer.value_or(fallback)) << reply.body;
        }
    }
}

TEST(Versions, AreComparedNumberByNumber) {
    // 10 is more than 9 when compared as numbers, a missing part counts as zero, and a version
    // that is empty or holds a letter never makes the other one newer.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.9", "1.10", true},  {"1.2", "1.2.1", true}, {"1.2", "1.2.0", false}, {"2", "1.9", false},
        {"1.2a", "1.3", false}, {"", "1", false},       {"1", "", false}};
    for (const auto& [current, latest, isOlder] : cases) EXPECT_EQ(IsOlderVersion(current, latest), isOlder) << current;
}

class Watchdog : public Links {
protected:
    Watchdog() {
        // Runs at each load of the entry scene, so `popup` refers to the newest scene's object and
        // `entries` is one more than the number of reloads.
        const SceneBuilder entry = [this](Scene& scene) {
            ++entries;
            popup = scene.Create("Popup");
            scene.Create("NetworkChecker").Add<NetworkChecker>().popupMassage = popup;
        };
        Scenes::SetBuildList({{kEntryScene, entry}, {kMenuScene, SceneBuilder([](Scene&) {})}});
    }

    void ProbeGets(int code) { server.Always(ServerPath::kProbe, {.code = code}); }
    size_t Probes() { return server.Requests(ServerPath::kProbe).size(); }
    static bool IsConnected() { return NetworkChecker::Instance()->IsConnected(); }

    int entries = 0;
    Ref<SceneObject> popup;
};

TEST_F(Watchdog, StartsTheEntrySceneOverWhenTheLineComesBack) {
    ProbeGets(500);
    Scenes::Load(kEntryScene);
    engine.Run(1);
    EXPECT_TRUE(popup->IsActive());

    // A redirect is answer enough to count as connected. The recovery reloads the scene once,
    // which makes two entries.
    ProbeGets(302);
    engine.Run(12);
    EXPECT_TRUE(IsConnected());
    EXPECT_FALSE(popup->IsActive());
    EXPECT_EQ(entries, 2);

    Device::Get().reachability = Reachability::None;
    const size_t probes = Probes();
    engine.Run(6);
    EXPECT_TRUE(popup->IsActive()) << "the reloaded scene's own popup";
    // Without a network the checker reports the loss at once and sends no probe.
    EXPECT_EQ(Probes(), probes);
}

TEST_F(Watchdog, ReloadsNeitherOnAFirstSuccessNorInAnotherScene) {
    ProbeGets(204);
    Scenes::Load(kEntryScene);
    engine.Run(1);
    // The checker outlives its scene and goes on probing. Losing and regaining the line here
    // changes its state, but must not pull the player back to the entry scene.
    Scenes::Load(kMenuScene);
    for (const int code : {404, 204}) {
        ProbeGets(code);
        engine.Run(6);
        EXPECT_EQ(IsConnected(), code == 204);
    }
    EXPECT_EQ(entries, 1);
}

TEST_F(Watchdog, RetriesDuringAProbeLeaveOneLoopRunning) {
    Scenes::Load(kEntryScene);
    engine.Run(1);
    for (int press = 0; press < 3; ++press) NetworkChecker::Instance()->OnRetryPressed();
    engine.Run(4);
    // A loop started by each press would send its own probes and push both counts higher.
    EXPECT_EQ(Probes(), 2);
    engine.Run(7);
    EXPECT_EQ(Probes(), 4);
}

}  // namespace
}  // namespace busline
