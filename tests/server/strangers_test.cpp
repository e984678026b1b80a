#include <gmock/gmock.h>

#include "engine/core/temp_folder.h"
#include "server/game_server.h"
#include "server/stranger_clients.h"

namespace busline {
namespace {

using namespace std::chrono_literals;
using testing::Each;
using testing::Gt;
using testing::Lt;

// A few seconds of the crowd that the server benchmark keeps up for longer.
TEST(Strangers, StallNoSaveOfAPlayerBesideThem) {
    const TempFolder folder;
    const GameServer server({.dataFolder = folder.Path()});
    const strangers::Outcome outcome = strangers::Attack(server.Port(), {}, 3s).Run();

    EXPECT_THAT(outcome.saves, Gt(20));
    EXPECT_EQ(outcome.failedSaves, 0);
    EXPECT_THAT(outcome.saveMs, Each(Lt(1000)));
    EXPECT_THAT(outcome.hugeRefused, Gt(0));
    EXPECT_THAT(outcome.slowestRefusalMs, Lt(1000));
    EXPECT_THAT(outcome.floodAnswers.size(), Gt(8));
    EXPECT_THAT(outcome.floodAnswers, Each(431));
}

}  // namespace
}  // namespace busline
