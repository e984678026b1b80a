#include "game/missions/career/route_rewards.h"

#include <array>

#include "engine/core/math.h"

namespace busline {
namespace {

constexpr float kCoinsPerKilometre = 10;
/// Each limit that the time keeps to earns a star on top of the first.
constexpr std::array kStarMinutes{1.4f, 1.3f, 1.2f, 1.0f};
/// From one star to five.
constexpr std::array kXpFactors{0.7f, 0.85f, 1.0f, 1.15f, 1.3f};

}  // namespace

int StarsForMinutes(float minutes) {
    return 1 + static_cast<int>(std::ranges::count_if(kStarMinutes, [=](float limit) { return minutes <= limit; }));
}

RouteRewards RewardsForRoute(float kilometres, float durationSeconds, int baseXP, int perKmXP) {
    const int stars = StarsForMinutes(durationSeconds / 60);
    const int plainXP = SaturatingAdd(baseXP, RoundToInt(static_cast<float>(perKmXP) * kilometres));
    return {.durationSeconds = durationSeconds,
            .coins = RoundToInt(kCoinsPerKilometre * kilometres),
            .stars = stars,
            .xp = std::max(0, RoundToInt(kXpFactors[stars - 1] * static_cast<float>(plainXP)))};
}

}  // namespace busline
