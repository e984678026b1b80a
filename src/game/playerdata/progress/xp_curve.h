#pragma once

namespace busline {

inline constexpr int kMaxLevel = 100;

/// How much XP each level takes: baseXP × level^growth + stepXP × level.
struct XpCurve {
    int baseXP = 100;
    float growth = 1.45f;
    int stepXP = 25;

    /// The XP needed to leave `level`; never less than 10.
    int Need(int level) const;
};

}  // namespace busline
