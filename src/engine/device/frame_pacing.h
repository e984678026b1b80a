#pragma once

namespace busline {

/// Whether the frames of a loop that waits for each one to be due have so much time to spare that filling their
/// pixels need not be hurried. It changes its mind only when the frames clearly call for it, so that it does not
/// switch at every frame around a single figure.
class FramePacing {
public:
    /// Of the time from one frame to the next, the share at least that the frames must have left when they are shown
    /// to be called unhurried, and the share below which they are no longer.
    static constexpr float kSpareToRelax = 0.3f;
    static constexpr float kSpareToHurry = 0.1f;

    /// Takes the share of its time that the last frame had left once it was shown: 0 for one that was late.
    void Take(float spareShare) { isRelaxed = isRelaxed ? spareShare >= kSpareToHurry : spareShare >= kSpareToRelax; }
    bool IsRelaxed() const { return isRelaxed; }

private:
    bool isRelaxed = false;
};

}  // namespace busline
