/*
 * Paints a livery onto the textures of a given kind of bus and tells the mesh where to read them.
 * The body is one atlas with a sheet for each wall, laid out by `SheetsOf`; painting and `BodyUv`
 * both go through that layout, so they agree as long as neither works out positions of its own.
 * Places on a wall are pairs of s, the distance round the shell from the middle of the front, and
 * height, both in metres. `SkinOf` ties it together and caches the result.
 */
#include "art/bus/skins.h"

#include "art/bus/body/design.h"
#include "art/bus/liveries.h"
#include "art/tools/painter.h"
#include "engine/core/resources.h"
#include "engine/text/paint_text.h"

namespace busline::art {
namespace {

constexpr IVec2 kAtlas{1024, 896};
constexpr float kMargin = 0.06f;  ///< Metres painted past skirt and eave, so that sheets do not bleed into each other.

// The values index the array from `SheetsOf` and follow rising s, so the enum and that array must
// keep the same order.
enum Wall { Right, Front, Left, Rear };

/// One wall's share of the body texture.
struct Sheet {
    Rect places;
    Rect pixels;

    // Heights grow upwards and pixel rows downwards, hence `1 - t.y`: the top of `places` lands on
    // the first row of `pixels`.
    Vec2 PixelOf(Vec2 place) const {
        const Vec2 t = (place - places.min) / places.Size();
        return pixels.min + Vec2{t.x, 1 - t.y} * pixels.Size();
    }
    // The flip swaps top and bottom, so the area's upper edge supplies the minimum corner.
    Rect PixelsOf(Rect area) const { return {PixelOf({area.min.x, area.max.y}), PixelOf({area.max.x, area.min.y})}; }
};

// The left side has positive s and the right side negative. The four spans join without gaps from
// `-rear` to `2 * HalfWay() - rear`, one full turn, so the rear sheet runs across the middle of
// the rear instead of being split there.
std::array<Sheet, 4> SheetsOf(const Shell& shell) {
    const float front = shell.FrontCornerEnd();
    const float rear = shell.AlongSide(shell.shape.rear + shell.shape.cornerRadius);
    const auto span = [&](float from, float to) {
        return Rect{{from, shell.shape.skirt - kMargin}, {to, shell.shape.eave + kMargin}};
    };
    return {{{span(-rear, -front), {{0, 256}, {1024, 512}}},
             {span(-front, front), {{0, 512}, {512, 896}}},
             {span(front, rear), {{0, 0}, {1024, 256}}},
             {span(rear, 2 * shell.HalfWay() - rear), {{512, 512}, {1024, 896}}}}};
}

/// Draws the livery so that its x of `left` and `right` meet the given fractions of the sheet's width.
std::string Stretched(const Livery& livery, const Sheet& sheet, const ShellShape& shape, Vec2 xs, Vec2 fractions) {
    const float belt = sheet.PixelOf({0, shape.belt}).y - sheet.pixels.min.y;
    const float skirt = sheet.PixelOf({0, shape.skirt}).y - sheet.pixels.min.y;
    const Vec2 ends = fractions * sheet.pixels.Size().x;
    const float scale = (ends[1] - ends[0]) / (xs[1] - xs[0]);
    return fmt::format("<g transform='matrix({} 0 0 {} {} {})'>{}</g>", scale, (skirt - belt) / 100,
                       ends[0] - xs[0] * scale, belt, livery.sweeps);
}

void PaintSweeps(Bitmap& atlas, const Livery& livery, const std::array<Sheet, 4>& sheets, const ShellShape& shape) {
    const auto draw = [&](Wall wall, Vec2 xs, bool isMirroredAtMiddle) {
        const Sheet& sheet = sheets[wall];
        // Front and rear show the half drawing twice, meeting in the middle of the sheet. Anything
        // past x = 0 or x = 1000 would spill into the other half.
        const std::string elements = isMirroredAtMiddle ? Stretched(livery, sheet, shape, xs, {0, 0.5f}) +
                                                              Stretched(livery, sheet, shape, xs, {1, 0.5f})
                                                        : Stretched(livery, sheet, shape, xs, {0, 1});
        const IVec2 size{sheet.pixels.Size()};
        // Each wall is drawn in a bitmap of its own size first, which cuts off the parts of the
        // livery that belong to other walls.
        atlas.Blend(Svg(size.x, size.y, elements), IVec2{sheet.pixels.min});
    };
    draw(Front, {100, 0}, true);
    draw(Left, {100, 900}, false);
    // On this sheet s rises from the rear to the front, so x runs from 900 down to 100.
    draw(Right, {900, 100}, false);
    draw(Rear, {900, 1000}, true);
}

// Runs after the sweeps, so the bands cover any sweep that climbs that high.
void PaintBands(Bitmap& atlas, const Livery& livery, const Sheet& sheet, const BusDesign& design) {
    const auto band = [&](float bottom, float top, Color color) {
        FillRect(atlas, sheet.PixelsOf({{sheet.places.min.x, bottom}, {sheet.places.max.x, top}}), color);
    };
    const ShellShape& shape = design.shell.shape;
    if (design.kind == BusKind::Coach) band(shape.belt - 0.04f, design.windowTop + 0.04f, Hex(0x15171C));
    band(shape.eave - 0.15f, shape.eave + kMargin, livery.main);
    // The accent ends 0.165 below the eave and the band above begins at 0.15, which leaves a gap
    // of 1.5 cm between them.
    band(shape.eave - 0.2f, shape.eave - 0.165f, livery.accent);
}

/// Seams, lockers with their handles, and the operator's name.
void PaintSide(Bitmap& atlas, const Livery& livery, const Sheet& sheet, const BusDesign& design, Wall wall) {
    const ShellShape& shape = design.shell.shape;
    // Takes positions along the bus, front before rear, because `AlongSide` grows towards the
    // rear. The right wall uses the same area with s mirrored, but its text is painted afterwards
    // and still reads forwards.
    const auto box = [&](float front, float rear, float bottom, float top) {
        const Rect area{{design.shell.AlongSide(front), bottom}, {design.shell.AlongSide(rear), top}};
        return sheet.PixelsOf(wall == Left ? area : Opposite(area));
    };
    // The lockers start behind both the front axle and the first door, whichever reaches further
    // back, and stop ahead of the rear axle.
    const float front = std::min(design.frontAxle - 0.8f, design.doorFronts[0] - 1.1f);
    const float rear = design.rearAxle + 0.8f;
    const float locker = (front - rear) / 3;
    constexpr Color kSeam = Grey(0, 0.3f);
    const float lid = shape.skirt + 0.48f;
    FillRect(atlas, box(front, rear, lid, lid + 0.014f), kSeam);
    // Three lockers need four upright seams, so the last round draws a seam but no handle.
    for (int i = 0; i <= 3; ++i) {
        const float z = front - locker * static_cast<float>(i);
        FillRect(atlas, box(z, z - 0.014f, shape.skirt, lid), kSeam);
        const float handle = z - locker / 2;
        if (i < 3) FillRect(atlas, box(handle + 0.07f, handle - 0.07f, lid - 0.4f, lid - 0.36f), Grey(0.85f), 1.5f);
    }
    PaintText(atlas, wall == Left ? livery.name : livery.nameSinhala,
              box(front + 0.2f, rear - 0.2f, shape.belt - 0.68f, shape.belt - 0.1f), kWhite,
              {.weight = Weight::Heavy,
               .size = 38,
               .wraps = false,
               .outlineWidth = 3,
               .outlineColor = livery.main.Shaded(0.35f)});
}

// The order matters: the ground colour shows wherever the sweeps are empty, the bands cover the
// sweeps, and seams and names go on top.
Bitmap PaintBodyPixels(const BusDesign& design, const Livery& livery) {
    const std::array sheets = SheetsOf(design.shell);
    Bitmap atlas(kAtlas.x, kAtlas.y, livery.upper);
    PaintSweeps(atlas, livery, sheets, design.shell.shape);
    for (const Sheet& sheet : sheets) PaintBands(atlas, livery, sheet, design);
    for (const Wall wall : {Left, Right}) PaintSide(atlas, livery, sheets[wall], design, wall);
    return atlas;
}

/// The largest picture of a bus lives only on the graphics card once it is there, and is painted again if the card
/// has to take it once more.
TexturePtr PaintBody(const BusDesign& design, const Livery& livery) {
    return MakePaintedTexture(PaintBodyPixels(design, livery), {.wrap = Wrap::Clamp},
                              [design, livery] { return PaintBodyPixels(design, livery); });
}

/// The front is at the top.
TexturePtr PaintRoof(const Livery& livery) {
    std::string elements = fmt::format(
        "<rect width='256' height='512' fill='{0}'/>"
        "<path d='M22 34Q128 -6 234 34V486Q128 514 22 486Z' fill='{1}'/>"
        "<path d='M30 42Q128 4 226 42V480Q128 505 30 480Z' fill='{2}'/>"
        "<path d='M100 20H156V496H100Z' fill='{0}'/><path d='M84 22H93V494H84ZM163 22H172V494H163Z' fill='{1}'/>",
        SvgColor(livery.main), SvgColor(livery.accent), SvgColor(livery.upper));
    for (int y = 70; y < 470; y += 48) {
        elements += fmt::format("<rect y='{}' width='256' height='1' fill='#000' opacity='.16'/>", y);
    }
    return MakeTexture(Svg(256, 512, elements), {.wrap = Wrap::Clamp});
}

/// Each bus starts at another livery, so that no two are sold in the same one.
int LiveryNumber(BusKind kind, int index) { return (index + 2 * static_cast<int>(kind)) % kSkinCount; }

}  // namespace

std::string_view SkinId(BusKind kind, int index) { return Liveries().at(LiveryNumber(kind, index)).id; }

const BusSkin& SkinOf(BusKind kind, int index) {
    const int livery = LiveryNumber(kind, index);
    // Keyed by livery and not by index, so indices that wrap to the same livery share one entry.
    // The returned reference relies on the cache keeping its pointer.
    return *Cached(fmt::format("bus skin {} {}", static_cast<int>(kind), livery), [&] {
        const Livery& chosen = Liveries().at(livery);
        return std::make_shared<const BusSkin>(chosen.id, PaintBody(DesignOf(kind), chosen), PaintRoof(chosen));
    });
}

Vec2 BodyUv(const BusDesign& design, Vec2 place, float onWall) {
    const std::array sheets = SheetsOf(design.shell);
    // The right half of the rear has s below `-rear`, where no sheet lies. One full turn is added
    // to both values: with a half way of 14 and `rear` at 12, s = -13 becomes 15, inside the rear
    // sheet's 12 to 16.
    if (onWall < sheets[Right].places.min.x) {
        place.x += 2 * design.shell.HalfWay();
        onWall += 2 * design.shell.HalfWay();
    }
    // Takes the first sheet that ends at or after `onWall`, which works because the sheets are
    // sorted by s. `onWall` must not lie beyond the end of the rear sheet.
    const Sheet& sheet = *std::ranges::find_if(sheets, [&](const Sheet& s) { return onWall <= s.places.max.x; });
    // Keeps two pixels away from the sheet's edge, so that texture filtering does not mix in the
    // neighbouring wall.
    const Vec2 pixel = glm::clamp(sheet.PixelOf(place), sheet.pixels.min + 2.0f, sheet.pixels.max - 2.0f);
    return {pixel.x / kAtlas.x, 1 - pixel.y / kAtlas.y};
}

}  // namespace busline::art
