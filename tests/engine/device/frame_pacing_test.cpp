/*
 * Feeds series of spare times to FramePacing and checks whether it ends up relaxed.
 */
#include "engine/device/frame_pacing.h"

#include <gtest/gtest.h>

#include <vector>

namespace busline {
namespace {

TEST(FramePacing, RelaxesOnlyWithTimeClearlyToSpareAndHurriesOnceFramesRunShort) {
    struct Case {
        const char* what;
        std::vector<float> spares;
        bool isRelaxed;
    };
    // The threshold depends on the state. A spare of 0.25 does not relax a fresh pacing but keeps
    // a relaxed one so; 0.35 is enough to relax again, while 0.05 or 0 ends it.
    const std::vector<Case> cases = {
        {"nothing seen yet", {}, false},
        {"a little to spare", {0.25f, 0.28f, 0.29f}, false},
        {"plenty to spare", {0.6f}, true},
        {"less once relaxed, but enough", {0.6f, 0.2f, 0.12f, 0.25f}, true},
        {"too little once relaxed", {0.6f, 0.2f, 0.05f}, false},
        {"a late frame", {0.6f, 0.5f, 0}, false},
        {"a little again after hurrying", {0.6f, 0, 0.25f}, false},
        {"plenty again after hurrying", {0.6f, 0, 0.25f, 0.35f}, true},
    };
    for (const Case& each : cases) {
        // A new one for each case, as the state carries over from one spare time to the next.
        FramePacing pacing;
        for (const float spare : each.spares) pacing.Take(spare);
        EXPECT_EQ(pacing.IsRelaxed(), each.isRelaxed) << each.what;
    }
}

}  // namespace
}  // namespace busline
