#pragma once

namespace busline {

/// Real seconds between two looks of the tutorial's waits, pulses and fades. Each look adds one frame's time to a
/// wait's or a fade's clock, so at 60 frames a second they last three to four times their stated duration.
inline constexpr float kTutorialPoll = 0.05f;

/// How far a pedal or the steering must have moved to count as used.
inline constexpr float kTutorialInputThreshold = 0.1f;

}  // namespace busline
