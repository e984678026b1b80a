#pragma once

#include "engine/core/color.h"

namespace busline {

/// The typeface that is asked first. Whatever it lacks comes from the others, so any of them shows any text.
enum class Font {
    Latin,
    Sinhala,
    Icons,  ///< The text is the name of a Material icon: "directions_bus".
};

enum class Weight { Regular, Bold, Heavy };

/// Start is the left or the top.
enum class Align { Start, Center, End };

/// How much of the spare room comes before what is aligned.
constexpr float AlignFraction(Align align) { return static_cast<float>(align) / 2; }

/// What becomes of a text that is too big for its box.
enum class Fit {
    Overflow,
    Ellipsis,
    Shrink,  ///< Down to `minScale`, and an ellipsis after that.
};

/// Lengths are canvas units on a label and pixels in a bitmap.
struct TextStyle {
    Font font = Font::Latin;
    Weight weight = Weight::Regular;
    float size = 32;
    Align align = Align::Center;
    Align verticalAlign = Align::Center;
    bool wraps = true;
    Fit fit = Fit::Shrink;
    float minScale = 0.5f;
    /// Obeys `<b>`, `<br>`, `<color=#RRGGBB>` (or a name) and `<size=40>` (or 120%). Off for what outsiders wrote.
    bool isRich = true;
    float lineSpacing = 1;
    float letterSpacing = 0;  ///< A fraction of the size.
    float outlineWidth = 0;
    Color outlineColor = kBlack;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace busline
