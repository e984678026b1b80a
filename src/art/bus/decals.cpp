/*
 * Turns two constant tables of designs into textures for the back and the name board of a bus. An
 * index picks a row, the row's SVG is drawn into a bitmap, the words are painted over it, and the
 * bitmap becomes a clamped texture kept under a key in the resource cache. Both public functions
 * follow that same path and differ only in table, size and drawing.
 */
#include "art/bus/decals.h"

#include <array>

#include "art/tools/painter.h"
#include "engine/core/resources.h"
#include "engine/text/paint_text.h"

namespace busline::art {
namespace {

// The strings are literals, so the view that a `Decal` takes of `id` stays valid for the whole
// run.
struct StickerDesign {
    const char* id;
    const char* motto;
    Color color;
    const char* picture;  ///< SVG about the origin, some 200 across and 150 high.
};

// The index of a row is the decal's number, so moving rows changes what a number means. Raise the
// count and add the row together: a table that is one row short still compiles and ends in null
// strings.
constexpr std::array<StickerDesign, kRearStickerCount> kStickers{{
    {"safe_journey", "සුබ ගමන්", Hex(0xFFE27A),
     "<g fill='#FFE27A'><path d='M-28 50A28 28 0 0 1 28 50Z'/><path d='M-40 50Q-110 50 -170 14Q-100 32 -38 30Z"
     "M40 50Q110 50 170 14Q100 32 38 30ZM-34 24Q-90 20 -130 -8Q-76 6 -26 12ZM34 24Q90 20 130 -8Q76 6 26 12Z'/></g>"},
    {"island_sunset", "ISLAND LIFE", kWhite,
     "<circle r='70' fill='#FF8A2A'/><path d='M-67 20H67A70 70 0 0 1 -67 20' fill='#14A0E0'/>"
     "<path d='M-60 34H10M-20 48H44' stroke='#FFF' stroke-width='5'/>"
     "<path d='M60 70Q78 20 62 -34H70Q92 20 76 70Z' fill='#8A5A2B'/><path d='M66 -34Q30 -50 6 -14Q16 -66 64 -44"
     "Q50 -70 26 -70Q66 -84 70 -46Q90 -80 122 -60Q90 -60 76 -40Q124 -44 128 -2Q104 -32 66 -34' fill='#3FCB55'/>"},
    {"tusker", "හස්ති රාජ", Hex(0xFFC928),
     "<path d='M-24 -46C-100 -96 -130 10 -40 34ZM24 -46C100 -96 130 10 40 34Z' fill='#9AA6B8'/>"
     "<path d='M-44 -20C-44 -76 44 -76 44 -20C44 10 18 20 16 50Q16 66 32 62Q30 80 8 76C-24 68 -10 30 -30 12Z' "
     "fill='#C5CEDB'/><path d='M-26 14Q-30 50 -58 56Q-40 36 -38 6ZM26 14Q30 50 58 56Q40 36 38 6Z' fill='#FFF'/>"
     "<path d='M-30 -52H30L0 6Z' fill='#D8232A' stroke='#FFC928' stroke-width='5'/>"
     "<circle cx='-27' cy='-14' r='5'/><circle cx='27' cy='-14' r='5'/>"},
    {"lotus", "ආයුබෝවන්", Hex(0xFFD3E8),
     "<g stroke='#FFF' stroke-width='4'><path d='M0 60Q-90 70 -120 10Q-50 0 0 60Q90 70 120 10Q50 0 0 60' "
     "fill='#C4177E'/><path d='M0 60Q-80 30 -74 -44Q-14 -20 0 60Q80 30 74 -44Q14 -20 0 60' fill='#F45BA8'/>"
     "<path d='M0 60Q-56 -6 0 -72Q56 -6 0 60' fill='#FFA9D2'/></g>"},
    {"road_king", "KING OF THE ROAD", kWhite,
     "<path d='M-76 44L-96 -40L-44 0L0 -62L44 0L96 -40L76 44ZM-76 52H76V68H-76Z' fill='#FFC928'/>"
     "<g fill='#E5484D'><circle cy='-64' r='11'/><circle cx='-96' cy='-42' r='10'/><circle cx='96' cy='-42' r='10'/>"
     "<path d='M0 -4L16 16L0 36L-16 16Z'/></g>"},
}};

// `ink` draws the border, both diamonds and the name, so it has to stand out against `ground`.
struct PlateDesign {
    const char* id;
    const char* name;
    Color ground;
    Color ink;
};

constexpr std::array<PlateDesign, kNamePlateCount> kPlates{{
    {"busline", "BUSLINE", Hex(0x14213D), Hex(0xFFD54A)},
    {"golden_princess", "රන් කුමාරි", Hex(0x8E1220), Hex(0xFFE27A)},
    {"ocean_queen", "OCEAN QUEEN", Hex(0x0A6CC4), kWhite},
    {"lion_cub", "සිංහ පැටියා", Hex(0xFFC61A), Hex(0x3A1606)},
    {"monsoon", "MONSOON", Hex(0x0B4526), Hex(0xB6F04A)},
}};

}  // namespace

// `at` throws for a number outside the table, and does so before a key is built or anything is
// painted.
Decal RearSticker(int index) {
    const StickerDesign& design = kStickers.at(index);
    return {design.id, Cached(fmt::format("rear sticker {}", index), [&] {
                // The design's origin lands at (256, 88), so a point at y = 50 is drawn at 138,
                // above the motto's box, which starts at 160. What hangs lower is overlaid by the
                // words, since they come second.
                Bitmap bitmap = Svg(512, 256, fmt::format("<g transform='translate(256 88)'>{}</g>", design.picture));
                PaintText(bitmap, design.motto, {{8, 160}, {504, 252}}, design.color,
                          {.weight = Weight::Heavy, .size = 62, .wraps = false, .outlineWidth = 4});
                return MakeTexture(std::move(bitmap), {.wrap = Wrap::Clamp});
            })};
}

Decal NamePlate(int index) {
    const PlateDesign& design = kPlates.at(index);
    return {design.id, Cached(fmt::format("name plate {}", index), [&] {
                Bitmap bitmap =
                    Svg(512, 128,
                        fmt::format("<path d='M6 64L44 8H468L506 64L468 120H44Z' fill='{0}' stroke='{1}' "
                                    "stroke-width='8'/><path d='M28 64L40 48L52 64L40 80ZM460 64L472 48L484 "
                                    "64L472 80Z' fill='{1}'/>",
                                    SvgColor(design.ground), SvgColor(design.ink)));
                // The diamonds end at x = 52 and start again at x = 460, so this box leaves 10
                // pixels free on either side of the name.
                PaintText(bitmap, design.name, {{62, 8}, {450, 120}}, design.ink,
                          {.weight = Weight::Heavy, .size = 76, .wraps = false});
                return MakeTexture(std::move(bitmap), {.wrap = Wrap::Clamp});
            })};
}

}  // namespace busline::art
