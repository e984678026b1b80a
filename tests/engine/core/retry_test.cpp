/*
 * Drives searches that are tried again and again inside routines, and checks how often they try
 * and when they end. Search hands its count of tries and its result to an Outcome that the test
 * reads between runs of the engine, while FindOnSecondTry passes on a found component.
 */
#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace busline {
namespace {

struct Outcome {
    // Empty while the search goes on, true once found and false once given up, so tests must tell
    // empty from false.
    std::optional<bool> found;
    int tries = 0;
};

Routine Search(int foundOnTry, Retry retry, Outcome* outcome) {
    // The count is raised before it is compared, so a foundOnTry of 0 never matches and the search
    // cannot succeed.
    outcome->found = co_await KeepTrying([=] { return ++outcome->tries == foundOnTry; }, retry);
}

Routine FindOnSecondTry(Component* target, Component** result) {
    // Lives in the coroutine's frame, so the reference the search holds stays good across its
    // waits.
    int tries = 0;
    *result = co_await SearchFor<Component>([&tries, target] { return ++tries < 2 ? nullptr : target; }, {});
}

class Retrying : public testing::Test {
protected:
    TestEngine engine;
    Component& owner = engine.Spawn<Component>();
    Outcome outcome;
};

TEST_F(Retrying, TriesAtOnceThenEveryIntervalUntilFound) {
    owner.Start(Search(3, {.interval = 0.5f, .timeout = 10}, &outcome));
    // The first try is made within Start, before any frame has run.
    EXPECT_EQ(outcome.tries, 1);
    engine.Run(0.6f);
    EXPECT_EQ(outcome.tries, 2);
    engine.Run(0.5f);
    EXPECT_EQ(outcome.found, true);
    engine.Run(2);
    EXPECT_EQ(outcome.tries, 3);
}

TEST_F(Retrying, GivesUpOnceTheTimeIsUp) {
    owner.Start(Search(0, {.interval = 0.25f, .timeout = 1}, &outcome));
    engine.Run(0.9f);
    EXPECT_FALSE(outcome.found);
    engine.Run(0.2f);
    EXPECT_EQ(outcome.found, false);
    // Tries fall at about 0, 0.25, 0.5 and 0.75 seconds; at 1 the search ends without a fifth.
    EXPECT_EQ(outcome.tries, 4);
}

TEST_F(Retrying, WithoutATimeoutSearchesOn) {
    owner.Start(Search(0, {.interval = 1}, &outcome));
    engine.Run(30);
    EXPECT_FALSE(outcome.found);
    EXPECT_GE(outcome.tries, 30);
}

TEST_F(Retrying, RealTimeRunsOnThroughAPause) {
    Outcome game;
    owner.Start(Search(0, {.timeout = 1}, &game));
    owner.Start(Search(0, {.timeout = 1, .realTime = true}, &outcome));
    Time::SetScale(0);
    engine.Run(1.1f);
    EXPECT_EQ(outcome.found, false);
    EXPECT_FALSE(game.found);
    // The pause stops this search's timeout but not its tries.
    EXPECT_GT(game.tries, 30);
}

TEST_F(Retrying, SearchForGivesWhatItFound) {
    Component* found = nullptr;
    owner.Start(FindOnSecondTry(&owner, &found));
    engine.Step(2);
    EXPECT_EQ(found, &owner);
}

}  // namespace
}  // namespace busline
