#pragma once

namespace busline {

/// What a finished route comes to.
struct RouteRewards {
    float durationSeconds = 0;  ///< With both holds.
    int coins = 0;
    int stars = 0;
    int xp = 0;
};

int StarsForMinutes(float minutes);
RouteRewards RewardsForRoute(float kilometres, float durationSeconds, int baseXP, int perKmXP);

}  // namespace busline
