/*
 * Describes each paint scheme as three colours, two names and a string of SVG that covers half a
 * bus. Small helpers wrap path data in elements, and a scheme joins those elements from back to
 * front, so a later one hides what lies under it and the order of the terms is part of the
 * drawing. The schemes are built together on the first call of `Liveries` and shared from then on.
 */
#include "art/bus/liveries.h"

#include "art/tools/painter.h"

namespace busline::art {
namespace {

/// Floods everything below a line that runs from x = 0 to x = 1000.
std::string Below(std::string_view line, Color color) {
    // The line must end at x = 1000, because the path drops straight down from its end before it
    // runs back to x = 0. It closes at y = 120, a little past the skirt at 100, so no gap shows at
    // the lower edge.
    return fmt::format("<path d='{}V120H0Z' fill='{}'/>", line, SvgColor(color));
}

std::string Shape(std::string_view path, Color color) {
    return fmt::format("<path d='{}' fill='{}'/>", path, SvgColor(color));
}

// SVG applies the rightmost transform first: the elements are scaled and turned about their own
// origin and only then moved to `to`. A positive angle turns clockwise.
std::string Moved(Vec2 to, float degrees, float scale, std::string_view elements) {
    return fmt::format("<g transform='translate({} {}) rotate({}) scale({})'>{}</g>", to.x, to.y, degrees, scale,
                       elements);
}

/// Copies of a shape that stands on the origin, turned by each of the angles.
std::string Fan(Vec2 foot, std::initializer_list<float> angles, float scale, std::string_view blade) {
    std::string fan;
    // The angles are also the painting order, so the last blade lies on top.
    for (const float angle : angles) fan += Moved(foot, angle, scale, blade);
    return fan;
}

// The climbing ribbons are nested. At y = -70 gold starts at x = 800, orange at 824 and cream at
// 848, which leaves gold and orange stripes 24 wide. Cream ends at 872 and orange at 900, so
// orange shows again behind it.
Livery Sunrise() {
    constexpr Color kRed = Hex(0xD8232A), kOrange = Hex(0xF7821B), kGold = Hex(0xFFC928), kCream = Hex(0xFFF4DC);
    return {"sunrise",
            "SUNRISE LINE",
            "හිරු කුමාරි",
            kCream,
            kRed,
            kGold,
            Below("M0 22Q60 2 100 2H1000", kRed) +
                Shape("M0 62Q60 40 110 44C260 52 330 84 520 74S760 -10 800 -70H900C880 -20 850 20 900 22Q950 22 1000 "
                      "44V120H0Z",
                      kGold) +
                Shape("M0 70Q60 49 110 53C260 61 330 92 525 82S780 0 824 -70H900C880 -20 840 32 900 33Q950 33 1000 "
                      "54V120H0Z",
                      kOrange) +
                Shape("M0 79Q60 59 110 63C260 71 330 100 530 90S800 10 848 -70H872C850 -10 810 44 900 44Q950 44 1000 "
                      "64V120H0Z",
                      kCream) +
                Below("M0 83Q60 63 110 67C260 75 330 104 535 94S760 48 900 49Q950 49 1000 69", Hex(0x8E1220))};
}

Livery Lagoon() {
    // Draws ten waves whose crests rise `height` above `level`. `height` must not be negative, as
    // the format puts a minus sign before it.
    const auto waves = [](int level, int height) {
        std::string line = fmt::format("M0 {}", level);
        // Each wave moves 72 right and up, then 28 right and down again, so it is 100 long and
        // ends on `level`. Ten of them reach x = 1000 exactly, as `Below` requires.
        for (int i = 0; i < 10; ++i) line += fmt::format("c30 0 40 -{0} 72 -{0}c-16 8 -6 {0} 28 {0}", height);
        return line;
    };
    return {"lagoon",
            "BLUE LAGOON",
            "නිල් දියවර",
            Hex(0xF4FBFF),
            Hex(0x0A6CC4),
            Hex(0x2FD6D0),
            Below(waves(22, 22), Hex(0x2FD6D0)) + Below(waves(46, 24), Hex(0x14A0E0)) + Below(waves(68, 22), kWhite) +
                Below(waves(72, 22), Hex(0x0A6CC4)) + Below(waves(94, 16), Hex(0x0A3578))};
}

Livery TeaGarden() {
    constexpr Color kGreen = Hex(0x14763C), kLime = Hex(0xA5D634), kCream = Hex(0xFBF0C8);
    const std::string leaf =
        Shape("M0 0C-16 -16 -12 -40 0 -56C12 -40 16 -16 0 0", kLime) + Shape("M-1 0L0 -50L1 0Z", kGreen);
    // Two floods make a stripe: gold from y = 4 covered by green from y = 11 leaves 7 units of
    // gold.
    return {"tea_garden",
            "TEA GARDEN",
            "කඳු කුමරි",
            kCream,
            kGreen,
            Hex(0xF2B92C),
            Below("M0 4H1000", Hex(0xF2B92C)) + Below("M0 11H1000", kGreen) +
                Below("M0 60Q90 40 200 70T460 72T740 58T1000 50", kLime) +
                Below("M0 68Q90 48 200 78T460 80T740 66T1000 58", Hex(0x3FA544)) +
                Below("M0 86Q140 70 300 90T640 86T1000 80", Hex(0x0B4526)) + Fan({875, 50}, {-40, 0, 40}, 0.75f, leaf) +
                Fan({205, 56}, {-50, 0, 50}, 0.7f, leaf)};
}

Livery Flame() {
    constexpr Color kCoal = Hex(0x1D1E26);
    const std::string tongues =
        "M0 10H120C200 -6 260 30 380 8C330 34 270 24 230 34C340 28 420 56 600 34C520 66 400 50 340 60C460 60 560 88 "
        "760 62C660 100 520 82 440 88C500 92 540 100 600 104V120H0Z";
    // Maps y to y * (1 - drop / 100) + drop, which leaves y = 100 in place and lowers what is
    // above it. With a drop of 14 a tongue at y = 10 moves to 22.6, and a length of 0.74 pulls the
    // tip at x = 760 back to about 562. The smaller, lighter fires therefore sit inside the larger
    // ones.
    const auto fire = [&](float length, float drop, Color color) {
        return fmt::format("<g transform='matrix({} 0 0 {} 0 {})'>{}</g>", length, 1 - drop / 100, drop,
                           Shape(tongues, color));
    };
    return {"flame",
            "NIGHT FLAME",
            "ගිනි සිළුව",
            Hex(0x2C2E3A),
            Hex(0xE8401C),
            Hex(0xFFC21F),
            Below("M0 0H1000", kCoal) + fire(1, 0, Hex(0xE02418)) + fire(0.74f, 14, Hex(0xFF7A14)) +
                fire(0.48f, 30, Hex(0xFFD52E)) +
                Shape("M1000 100H860C900 84 880 60 896 40C904 60 920 62 926 26C940 50 956 54 964 22C976 44 990 40 1000 "
                      "20Z",
                      Hex(0xE8401C)) +
                Shape("M1000 100H900C926 88 920 72 930 58C940 72 956 72 964 48C976 66 990 62 1000 46Z", Hex(0xFFC21F))};
}

Livery Peacock() {
    constexpr Color kIndigo = Hex(0x2A2C9C), kTeal = Hex(0x0FB5A6), kGold = Hex(0xF6C443);
    // Three shapes from back to front: the blade, then the eye's gold ring, then its dark centre.
    // They share one origin at the quill, so `Fan` turns them as one piece.
    const std::string feather = Shape("M0 0C-6 -30 -24 -70 0 -92C24 -70 6 -30 0 0", kTeal) +
                                Shape("M0 -54C-12 -62 -9 -76 0 -83C9 -76 12 -62 0 -54", kGold) +
                                Shape("M0 -59C-7 -64 -5 -72 0 -76C5 -72 7 -64 0 -59", kIndigo);
    // The rear fan stands only 4 units short of x = 1000, and its angles are all negative so that
    // the feathers lean towards the front. An upright one would cross the middle of the rear.
    return {"peacock",
            "ROYAL PEACOCK",
            "මයුර රැජින",
            Hex(0xEDEBFF),
            kIndigo,
            kGold,
            Below("M0 -4H1000", kIndigo) + Below("M0 50C140 50 240 92 480 84S820 60 1000 76", kGold) +
                Below("M0 55C140 55 240 96 480 88S820 65 1000 81", kTeal) +
                Below("M0 76C140 76 240 104 480 98S820 80 1000 92", Hex(0x7A2BB8)) +
                Fan({715, 92}, {-66, -44, -22, 0, 22, 44, 66}, 1.05f, feather) +
                Fan({996, 96}, {-66, -42, -18}, 0.8f, feather)};
}

Livery Lotus() {
    constexpr Color kMagenta = Hex(0xC4177E), kPink = Hex(0xFF9CCB);
    const std::string petal = Shape("M0 0C-22 -20 -14 -50 0 -66C14 -50 22 -20 0 0", kWhite) +
                              Shape("M0 0C-16 -20 -10 -44 0 -58C10 -44 16 -20 0 0", kPink);
    // The outer petals come first and the upright one last, so the flower closes over its middle.
    const auto flower = [&](Vec2 foot, float scale) { return Fan(foot, {-72, 72, -36, 36, 0}, scale, petal); };
    return {"lotus",
            "PINK LOTUS",
            "නෙළුම් මල",
            Hex(0xFFF0F6),
            kMagenta,
            Hex(0xFFCF3D),
            Below("M0 16Q50 -4 100 0H1000", kPink) + Below("M0 23Q50 3 100 7H1000", kMagenta) +
                Below("M0 66Q120 50 260 74T560 76T1000 62", Hex(0xFFCF3D)) +
                Below("M0 71Q120 55 260 79T560 81T1000 67", Hex(0x5B1A86)) + flower({720, 52}, 0.7f) +
                flower({215, 52}, 0.62f) + flower({955, 72}, 0.55f)};
}

Livery Lightning() {
    constexpr Color kYellow = Hex(0xFFC61A), kNavy = Hex(0x17233F);
    std::string checks;
    // `i % 2 * 9` groups as `(i % 2) * 9`, so the squares alternate between two rows: i = 2 starts
    // at (20, 76) and i = 3 at (30, 85). A hundred squares of 10 span the whole width.
    for (int i = 0; i < 100; ++i) checks += fmt::format("M{} {}h10v9h-10Z", i * 10, 76 + i % 2 * 9);
    // The checks fill exactly the white band, which starts at y = 76 and is cut off at y = 94 by
    // the last flood.
    return {"lightning",
            "LIGHTNING",
            "විදුලි රේඛා",
            kYellow,
            kNavy,
            kWhite,
            Shape("M0 40L100 12H660L730 -70H800L740 6H1000V50H700L725 22L640 60H100L0 70Z", kNavy) +
                Shape("M812 -70H836L776 6H752Z", kWhite) + Below("M0 76H1000", kWhite) + Shape(checks, kNavy) +
                Below("M0 94H1000", kNavy)};
}

}  // namespace

// The position in this list is the livery number that skins are computed from, so a new order
// repaints the buses. The list's length must equal `kSkinCount`, or the return does not compile.
// Initialisation of a local static is thread-safe, so the first callers may race.
const std::array<Livery, kSkinCount>& Liveries() {
    static const std::array kLiveries{Sunrise(), Lagoon(), TeaGarden(), Flame(), Peacock(), Lotus(), Lightning()};
    return kLiveries;
}

}  // namespace busline::art
