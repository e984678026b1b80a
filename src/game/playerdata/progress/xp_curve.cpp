#include "game/playerdata/progress/xp_curve.h"

#include "engine/core/math.h"

namespace busline {

int XpCurve::Need(int level) const {
    constexpr int kLeastNeed = 10;
    const double exact = std::pow(level, double{growth}) * baseXP + static_cast<double>(stepXP) * level;
    // Saved XP was gathered against thresholds that pass through single precision.
    return std::max(kLeastNeed, RoundToInt(static_cast<float>(exact)));
}

}  // namespace busline
