#pragma once

#include <string>

#include "engine/ui/label.h"
#include "game/effects/motion.h"

namespace busline::fx {

/// The rich-text colour of every figure that the player has earned.
inline constexpr const char* kFigureColor = "#F3CB47";

/// Writes a text letter by letter. A rich-text tag appears whole and costs no time; one that is never closed ends the
/// typing.
struct Typewriter {
    float charDelay = 0.025f;
    float startDelay = 0;
};

/// `typed` follows each letter.
Routine Play(Typewriter typing, Ref<Label> label, std::string text, Action typed = {});

/// Counts through whole numbers, slowly at both ends.
struct CountUp {
    float duration = 0;
    int ticks = 0;  ///< Into how many strides the ticks divide the count; 0 ticks for every new value.
};

/// `wording` gives the label's text for a value.
Routine Play(CountUp count, Ref<Label> label, int from, int to, std::function<std::string(int)> wording,
             Action tick = {});

}  // namespace busline::fx
