/*
 * Starts the social, crash reporting and push services in a test engine and checks, through
 * counted calls, what each one asks of its kit.
 */
#include "game/playerdata/services/service_start.h"

#include <gtest/gtest.h>

#include "kits/services/push_notifications.h"
#include "kits/services/reporting.h"
#include "support/test_engine.h"

namespace busline {
namespace {

TEST(ServiceStart, SocialReportsTheStartAndEachReturn) {
    TestEngine engine;
    // Two initialisers are spawned, yet one activation is expected. Pausing adds none, and
    // returning from the pause adds exactly one.
    engine.Spawn<SocialSdkInit>();
    engine.Spawn<SocialSdkInit>();
    engine.Step();
    Engine::Current().Paused.Raise(true);
    EXPECT_EQ(Social::Get().CountOf("activate"), 1);
    Engine::Current().Paused.Raise(false);
    EXPECT_EQ(Social::Get().CountOf("activate"), 2);
}

TEST(ServiceStart, CrashReportingNeedsItsDependencies) {
    // With status 3 the reporting setup is skipped and one problem is logged; with kAvailable it
    // is the other way round.
    for (const int status : {CrashReporting::kAvailable, 3}) {
        TestEngine engine;
        CrashReporting::Get().dependencyStatus = status;
        engine.Spawn<CrashReportingInit>();
        engine.Step(2);
        EXPECT_EQ(CrashReporting::Get().CountOf("report uncaught exceptions as fatal"), status == 3 ? 0 : 1);
        EXPECT_EQ(engine.log.Problems().size(), status == 3 ? 1 : 0);
    }
}

TEST(ServiceStart, PushTurnsALaterManagerAwayOnlyOnceThePlayerHasAnswered) {
    TestEngine engine;
    PushNotifications::Get().answersByItself = false;
    engine.Spawn<PushNotificationManager>();
    engine.Step(3);
    // Spawned while the question is still open, so it survives and asks too, which makes two
    // requests. A refusal also counts as an answer, so the manager spawned after it is removed
    // without a third.
    const Ref<Component> early = engine.Spawn<PushNotificationManager>();
    engine.Step(3);
    PushNotifications::Get().AnswerPermission(false);
    engine.Step();
    const Ref<Component> late = engine.Spawn<PushNotificationManager>();
    engine.Step();

    EXPECT_TRUE(early);
    EXPECT_FALSE(late);
    EXPECT_EQ(PushNotifications::Get().CountOf("request permission"), 2);
}

}  // namespace
}  // namespace busline
